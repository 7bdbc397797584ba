// What the document asks the user in the middle of its own operations: the window that owns the
// question opens the dialog, the document keeps the operation and its order. Each member takes
// what the dialog shows and gives back what the user chose; false means the user cancelled. The
// main frame answers them.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"

#include <array>

class CVARDOBuilding;
class CVARDOProject;
class CVARDOTroviBox;
class CVARDOWorkSpace;

class IVARDODocumentPrompts {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    // What the new-element sheet's project and workspace pages committed when the user left it.
    struct NewElement {
        // In: the folder the project page offers.
        CString offeredFolder;
        // Out: the choices of the sheet (all off after a cancel).
        bool newWorkSpace = false;
        bool addToActiveWorkSpace = false;
        bool projectApplied = false;
        // 1: a building is made with the project.
        int projectType = 0;
        CString projectName;
        CString projectDescription;
        CString workSpacePath;
        // The workspace page's own entries.
        CString workSpaceName;
        CString workSpaceDescription;
    };

    // The fields of a new building.
    struct BuildingAddress {
        CString name;
        CString description;
        CString town;
        CString street;
        CString state;
        CString postcode;
        CString country;
    };

    // A channel as its colour dialog shows it; the colour is offered and chosen.
    struct ChannelColour {
        CString deviceName;
        CString macAddress;
        CString channel;
        CString channelName;
        CString unit;
        int colour = 0;
    };

    // The user's name for the device server, offered as `name`; false when the user declined.
    virtual bool AskUserName(CString& name) = 0;
    // The new-element sheet; it has no cancel of its own: its choices say what the user wanted.
    virtual void AskNewElement(NewElement& choice) = 0;
    virtual bool AskNewBuilding(BuildingAddress& address) = 0;
    // The name of a new device, offered as `name`.
    virtual bool AskDeviceName(CString& name) = 0;
    // The property dialogs of the workspace's elements: on OK they have written into the element.
    virtual bool EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) = 0;
    virtual bool EditProject(CVARDOProject& project) = 0;
    virtual bool EditBuilding(CVARDOBuilding& building) = 0;
    virtual bool EditDevice(const Device& device) = 0;
    // How a network or sub-network is connected and its device number; `device` is the workspace's
    // device it belongs to, or none for an OPC network, which the dialog only shows.
    virtual bool EditNetworkProperty(const Device& device, const CString& type, int id) = 0;
    virtual bool AskChannelColour(ChannelColour& channel) = 0;
    // The name of the OPC server's network collection, offered as `name`.
    virtual bool AskNetworksName(CString& name) = 0;
    // Whether the digital ports 4 to 7 are outputs, as the device has them.
    virtual bool AskPortDirections(std::array<bool, 4>& asOutput) = 0;

    // ---- The document's questions and notices in the program's message box, without a parent.
    // A question with OK and Cancel, each captioned by its text where one is given (empty: the
    // template's); true on OK.
    virtual bool AskQuestion(const CString& text, const CString& okText, const CString& cancelText) = 0;
    // A notice whose one button, captioned `buttonText`, takes Cancel's place.
    virtual void ShowNotice(const CString& text, const CString& buttonText) = 0;
    // A notice with the single button "OK".
    virtual void Tell(const CString& text) = 0;
    // A notice in the plain message box with OK.
    virtual void ShowMessage(const CString& text) = 0;

protected:
    IVARDODocumentPrompts() = default;
    IVARDODocumentPrompts(const IVARDODocumentPrompts&) = default;
    IVARDODocumentPrompts& operator=(const IVARDODocumentPrompts&) = default;
    virtual ~IVARDODocumentPrompts() = default;
};
