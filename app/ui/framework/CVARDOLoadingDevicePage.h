// The frame of a device page of the configuration and calibration sheets: the page loads from
// the connected device in its own UpdateActive, once until it is reset, and comes into view and
// loads again through it, logging under the page's own class name ("<Class>::OnSetActive - ..."
// and "<Class>::ResetActive - ..." with the page's texts for a failed update; a page may log its
// failed reload under another of its operations). `Base` is the page's base page, which takes
// the template id.
#pragma once

#include "app/ui/framework/PageActivation.h"

#include <string>

template <class Page, class Base> class CVARDOLoadingDevicePage : public Base {
public:
    // A page without an activation failure comes into view whatever its update gives.
    BOOL OnSetActive() override {
        const std::string where = Where("OnSetActive");
        if (m_activationFailure == nullptr)
            return vardo::ShownPage(Self(), where.c_str());
        return vardo::ActivatedPage(Self(), where.c_str(), m_activationFailure);
    }

    // The failed reload is logged under the operation the page names for it.
    BOOL ResetActive() {
        return vardo::Guarded(Where("ResetActive").c_str(), FALSE, [&]() -> BOOL {
            m_bInitialized = FALSE;
            return vardo::CheckedStep(Self().UpdateActive(), Where(m_reloadLoggedAs).c_str(), m_reloadFailure);
        });
    }

    // Set at the end of a successful load.
    BOOL m_bInitialized = FALSE;

protected:
    static constexpr const char* kUpdateFailure = "Failed to update property page";

    CVARDOLoadingDevicePage(UINT nIDTemplate, const char* className, const char* activationFailure = kUpdateFailure,
                            const char* reloadFailure = kUpdateFailure, const char* reloadLoggedAs = "ResetActive")
        : Base(nIDTemplate), m_className(className), m_activationFailure(activationFailure),
          m_reloadFailure(reloadFailure), m_reloadLoggedAs(reloadLoggedAs) {}

    std::string Where(const char* operation) const { return std::string(m_className) + "::" + operation; }

    Page& Self() { return static_cast<Page&>(*this); }

private:
    const char* m_className;
    const char* m_activationFailure;
    const char* m_reloadFailure;
    const char* m_reloadLoggedAs;
};
