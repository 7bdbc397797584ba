/*
 * Checks how failed result codes become exceptions carrying the code, a message text and an
 * optional description, while success codes pass through as plain values. A second group counts
 * references on a tracked object while smart pointers are moved, so a lost or doubled reference
 * shows up as a wrong count.
 */
#include "com/_com_error.h"
#include "com/CComPtr.h"

#include "TrackedUnknown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ComError, CarriesTheCodeAndTheSystemText) {
    try {
        _com_issue_error(DISP_E_TYPEMISMATCH);
        FAIL() << "must raise";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), DISP_E_TYPEMISMATCH);
        EXPECT_STREQ(error.ErrorMessage(), "Type mismatch.");
        EXPECT_TRUE(!error.Description());
    }
}

TEST(ComError, UnknownCodeGetsAHexText) {
    const _com_error error(static_cast<HRESULT>(0x80041234u), _bstr_t("Ger\xE4t antwortet nicht"));
    // A code without a system text gets its eight hex digits instead; the caller's description is
    // kept separately.
    EXPECT_STREQ(error.ErrorMessage(), "Unknown error 0x80041234");
    EXPECT_STREQ(static_cast<const char*>(error.Description()), "Ger\xE4t antwortet nicht");
}

TEST(ComError, ThrowIfFailedPassesSuccessCodesOn) {
    // Positive result codes are successes that callers compare themselves.
    constexpr HRESULT kPositiveCode = 0x41003;
    EXPECT_EQ(com::ThrowIfFailed(S_FALSE), S_FALSE);
    EXPECT_EQ(com::ThrowIfFailed(kPositiveCode), kPositiveCode);
    EXPECT_THROW(com::ThrowIfFailed(E_POINTER), _com_error);
}

} // namespace

// Moving counted pointers (as containers do) keeps exactly one reference per holder.
TEST(CComPtr, MoveAssignmentHandsTheReferenceOver) {
    TrackedUnknown object;
    std::vector<CComPtr<IUnknown>> holders;
    holders.emplace_back(&object);
    holders.emplace_back(&object);
    EXPECT_EQ(object.references, 2u);
    holders.erase(holders.begin()); // move-assigns the second holder into the first
    EXPECT_EQ(object.references, 1u);
    CComPtr<IUnknown> other(&object);
    // The move drops the reference `other` already held and takes over the one in the vector, so
    // the count goes from 2 to 1.
    other = std::move(holders.front());
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(holders.front().p, nullptr);
}
