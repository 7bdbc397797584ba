// The frame of a device page of the configuration and calibration sheets: the page loads from
// the connected device in its own UpdateActive, once until it is reset, and comes into view and
// loads again through it, logging under the page's own class name ("<Class>::OnSetActive - ..."
// and "<Class>::ResetActive - ..." with the page's texts for a failed update). `Base` is the
// page's base page, which takes the template id.
#pragma once

#include "app/ui/framework/PageActivation.h"

#include <string>

template <class Page, class Base> class CVARDODevicePropPage : public Base {
public:
    BOOL OnSetActive() override {
        return vardo::ActivatedPage(Self(), Where("OnSetActive").c_str(), m_activationFailure);
    }

    BOOL ResetActive() { return vardo::ReloadedPage(Self(), Where("ResetActive").c_str(), m_reloadFailure); }

    // Set at the end of a successful load.
    BOOL m_bInitialized = FALSE;

protected:
    static constexpr const char* kUpdateFailure = "Failed to update property page";

    CVARDODevicePropPage(UINT nIDTemplate, const char* className, const char* activationFailure = kUpdateFailure,
                         const char* reloadFailure = kUpdateFailure)
        : Base(nIDTemplate), m_className(className), m_activationFailure(activationFailure),
          m_reloadFailure(reloadFailure) {}

    std::string Where(const char* operation) const { return std::string(m_className) + "::" + operation; }

private:
    Page& Self() { return static_cast<Page&>(*this); }

    const char* m_className;
    const char* m_activationFailure;
    const char* m_reloadFailure;
};
