// The main frame as the views, read-outs and trees see it: besides what everyone asks of it,
// the form views of its tab pane, its trees, its left pane's view and the frames of the programs
// and OPC server tabs, each through what the callers use of it. The program's main frame derives
// from it; a caller that holds the frame only as the framework's interface asks Of().
#pragma once

#include "app/ui/framework/IVARDOMainFrame.h"

#include <optional>

class CVARDOCalibrationFormView;
class CVARDOConfigFormView;
class CVARDODataTreeView;
class CVARDOGlobalVariableFormView;
class CVARDOGraphicFormView;
class CVARDONetworkVariableFormView;
class CVARDOProjectTreeView;
class CVARDOTableFormView;
class CVARDOWorkSpaceView;
class IVARDOOpcServerPane;
class IVARDOProgramsFrame;

class IVARDOViewsFrame : public IVARDOMainFrame {
public:
    ~IVARDOViewsFrame() override = default;

    // The frame behind `frame`, when it is the views' kind; null otherwise.
    static IVARDOViewsFrame* Of(IVARDOMainFrame* frame) { return dynamic_cast<IVARDOViewsFrame*>(frame); }

    // The form views whose pages go back to the not-connected state together.
    enum class FormView { Calibration, Configuration };
    // Resets the pages of both form views, each that was made: one whose tab page waits for its
    // first showing holds no page and is left unmade (asking for it would make it with its
    // pages), to be made empty when it is first shown. Names the first view that should be there
    // and is not; the other is reset all the same.
    virtual std::optional<FormView> ResetShownFormViews() = 0;
    // The views of the panes, made now when their tab page waits for its first showing; null
    // while a pane or view does not exist.
    virtual CVARDOCalibrationFormView* GetCalibrationFormView() = 0;
    virtual CVARDOConfigFormView* GetConfigFormView() = 0;
    virtual CVARDOTableFormView* GetTableFormView() = 0;
    virtual CVARDOGraphicFormView* GetGraphicFormView() = 0;
    virtual CVARDONetworkVariableFormView* GetNetworkVariableFormView() = 0;
    virtual CVARDOGlobalVariableFormView* GetGlobalVariableFormView() = 0;
    virtual CVARDOProjectTreeView* GetNetworkTreeView() = 0;
    virtual CVARDODataTreeView* GetDataTreeView() = 0;
    // The left pane's view with the tree tabs.
    virtual CVARDOWorkSpaceView* GetWorkSpaceView() = 0;
    // The frames of the programs tab and of the OPC server tree's tab; null while they do not exist.
    virtual IVARDOProgramsFrame* ProgramsFrame() = 0;
    virtual IVARDOOpcServerPane* OpcServerPane() = 0;

protected:
    IVARDOViewsFrame() = default;
    IVARDOViewsFrame(const IVARDOViewsFrame&) = default;
    IVARDOViewsFrame& operator=(const IVARDOViewsFrame&) = default;
};
