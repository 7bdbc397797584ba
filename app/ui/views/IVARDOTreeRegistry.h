// Where the trees of the left pane register themselves: each on its initial update, and each
// that goes clears its own entry, so that no pointer outlives its window; the data views find the
// data tree there. The program's application object derives from it; a tree or view that holds
// the application only as the framework's interface asks Of().
#pragma once

class CVARDOBrowserView;
class CVARDODataTreeView;
class CVARDOOpcServerTreeView;
class CVARDOProjectTreeView;
class IVARDOApplication;
class IVARDODataTreeRefill;

class IVARDOTreeRegistry {
public:
    // The registry behind `app`, when it keeps one; null otherwise.
    static IVARDOTreeRegistry* Of(IVARDOApplication* app);

    virtual void SetProjectTreeView(CVARDOProjectTreeView* view) = 0;
    virtual void SetDataTreeView(CVARDODataTreeView* view) = 0;
    virtual void SetOpcServerTreeView(CVARDOOpcServerTreeView* view) = 0;
    virtual void ForgetTreeView(const CVARDOBrowserView* view) = 0;
    // The registered data tree; null until it registered.
    virtual IVARDODataTreeRefill* GetDataTreeView() const = 0;

protected:
    IVARDOTreeRegistry() = default;
    IVARDOTreeRegistry(const IVARDOTreeRegistry&) = default;
    IVARDOTreeRegistry& operator=(const IVARDOTreeRegistry&) = default;
    ~IVARDOTreeRegistry() = default;
};
