// Where the trees of the left pane register themselves: each on its initial update, and each
// that goes clears its own entry, so that no pointer outlives its window; the data views find the
// data tree there. A tree registers as what the windows ask of it, so that the registry names no
// tree's class. The program's application object derives from it; a tree or view that holds the
// application only as the framework's interface asks Of().
#pragma once

class IVARDOApplication;
class IVARDOBrowserTree;
class IVARDODataTreeRefill;
class IVARDOOpcServerTree;
class IVARDOProjectTree;

class IVARDOTreeRegistry {
public:
    // The registry behind `app`, when it keeps one; null otherwise.
    static IVARDOTreeRegistry* Of(IVARDOApplication* app);

    virtual void SetProjectTreeView(IVARDOProjectTree* tree) = 0;
    virtual void SetDataTreeView(IVARDODataTreeRefill* tree) = 0;
    virtual void SetOpcServerTreeView(IVARDOOpcServerTree* tree) = 0;
    // Clears the entries `tree` registered, while it is still whole; another tree's stay.
    virtual void ForgetTreeView(const IVARDOBrowserTree* tree) = 0;
    // The registered data tree; null until it registered.
    virtual IVARDODataTreeRefill* GetDataTreeView() const = 0;

protected:
    IVARDOTreeRegistry() = default;
    IVARDOTreeRegistry(const IVARDOTreeRegistry&) = default;
    IVARDOTreeRegistry& operator=(const IVARDOTreeRegistry&) = default;
    ~IVARDOTreeRegistry() = default;
};
