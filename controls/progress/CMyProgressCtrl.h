// The creatable object ProgressCtrl: IZukProgressCtrl over one progress window, made and shown
// when the object is made and gone when the last reference goes. Each member first makes sure
// the window exists, so a member after Close brings a fresh window. The object belongs to the
// thread that made it, as its window does: a call from another thread is refused.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/DispatchTable.h"
#include "controls/progress/ZukProgressCtrl_i.h"
#include "win/WinBase.h"

#include <memory>
#include <span>

class CProgressWnd;

class CMyProgressCtrl : public IDispatchImpl<IZukProgressCtrl, &IID_IZukProgressCtrl, &LIBID_ZUKPROGRESSCTRLLib>,
                        public CComObjectRootEx<CComSingleThreadModel>,
                        public CComCoClass<CMyProgressCtrl, &CLSID_ProgressCtrl> {
public:
    CMyProgressCtrl();
    ~CMyProgressCtrl();

    BEGIN_COM_MAP(CMyProgressCtrl)
    COM_INTERFACE_ENTRY(IZukProgressCtrl)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    HRESULT FinalConstruct();
    void FinalRelease();

    STDMETHOD(SetRange)(VARIANT vMin, VARIANT vMax, VARIANT vStep) override;
    STDMETHOD(SetText)(BSTR Text) override;
    STDMETHOD(Hide)() override;
    STDMETHOD(Show)() override;
    STDMETHOD(SetStep)(VARIANT vStep) override;
    STDMETHOD(StepIt)() override;
    STDMETHOD(SetPos)(VARIANT vPos, VARIANT* pPos) override;
    STDMETHOD(Close)() override;

    // Callers without the interface's declaration reach the members by dispatch identifier
    // (1 to 8 in slot order) or by name.
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
     UINT* argErr) override;

private:
    static std::span<const com::DispatchEntry> DispatchTable();
    HRESULT InvokeSetRange(VARIANT* args, VARIANT*);
    HRESULT InvokeSetText(VARIANT* args, VARIANT*);
    HRESULT InvokeHide(VARIANT*, VARIANT*);
    HRESULT InvokeShow(VARIANT*, VARIANT*);
    HRESULT InvokeSetStep(VARIANT* args, VARIANT*);
    HRESULT InvokeStepIt(VARIANT*, VARIANT*);
    HRESULT InvokeSetPos(VARIANT* args, VARIANT*);
    HRESULT InvokeClose(VARIANT*, VARIANT*);

    // S_OK on the object's own thread.
    HRESULT CheckThread() const;
    // Runs `work` (HRESULT work(CProgressWnd* window)) under the module's state on the object's
    // own thread, after making the window when there is none; the window is null when it could
    // not be made. What `work` answers, or the thread check's refusal.
    template <class Work> HRESULT WithWindow(Work&& work);
    // Makes the window when there is none; a window that cannot be made leaves the members
    // without effect.
    void EnsureWindow();
    void CloseWindow();

    std::unique_ptr<CProgressWnd> m_pWnd;
    DWORD m_thread;
};
