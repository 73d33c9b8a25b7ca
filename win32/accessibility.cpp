// accessibility.cpp: picture annotations with the accessibility proxies' property service.
// SPDX-License-Identifier: GPL-2.0-or-later
#include <initguid.h> // this file defines the property ids it uses

#include "accessibility.h"
#include "text.h"
#include "widgets.h"

namespace cinco::win32 {

namespace {

const MSAAPROPID kProperties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};

} // namespace

void PictureAnnotations::describe(HWND picture, std::wstring name, std::wstring description) {
    pending_.push_back({picture, std::move(name), std::move(description)});
}

bool PictureAnnotations::apply() {
    if (pending_.empty())
        return false;
    if (!services_)
        com_.create(CLSID_AccPropServices, IID_IAccPropServices,
                    reinterpret_cast<void**>(services_.GetAddressOf()));
    for (const Annotation& a : pending_) {
        if (!services_ || !IsWindow(a.picture))
            continue;
        services_->SetHwndPropStr(a.picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                  a.name.c_str());
        services_->SetHwndPropStr(a.picture, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_DESCRIPTION, a.description.c_str());
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_GRAPHIC;
        services_->SetHwndProp(a.picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
        annotated_.push_back(a.picture);
    }
    pending_.clear();
    return true;
}

void PictureAnnotations::clear() {
    if (services_)
        for (HWND picture : annotated_)
            services_->ClearHwndProps(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                      int(std::size(kProperties)));
    annotated_.clear();
    pending_.clear();
}

} // namespace cinco::win32

namespace cinco::win32 {

namespace {

template <typename Function> Function entry(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

bool isAnnouncement(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == AccessibleWindows::kAnnouncement;
}

using AllocString = BSTR(WINAPI*)(const OLECHAR*, UINT); // oleaut32's SysAllocStringLen

HRESULT giveString(AllocString alloc, const std::wstring& text, BSTR* out) {
    if (!out)
        return E_POINTER;
    *out = alloc(text.data(), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT giveLong(LONG value, VARIANT* out) {
    if (!out)
        return E_POINTER;
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

// A control's state, as the system's own controls report it.
LONG controlState(HWND window, ControlRole role) {
    LONG state = 0;
    if (!IsWindowVisible(window))
        state |= STATE_SYSTEM_INVISIBLE;
    if (role == ControlRole::Label)
        return state | STATE_SYSTEM_READONLY;
    if (!IsWindowEnabled(window))
        state |= STATE_SYSTEM_UNAVAILABLE;
    else
        state |= STATE_SYSTEM_FOCUSABLE;
    if (GetFocus() == window)
        state |= STATE_SYSTEM_FOCUSED;
    const LRESULT button = SendMessageW(window, BM_GETSTATE, 0, 0);
    if (button & BST_CHECKED)
        state |= STATE_SYSTEM_CHECKED;
    if (button & BST_PUSHED)
        state |= STATE_SYSTEM_PRESSED;
    if (button & kButtonHot)
        state |= STATE_SYSTEM_HOTTRACKED;
    return state;
}

// The system's standard object of a window, with its own name and, for the game
// window, the announcement element; for a control of the program's own classes,
// its caption, role, state and action. Everything else is the standard object's.
class NamedObject final : public IAccessible, public IOleWindow {
public:
    NamedObject(Microsoft::WRL::ComPtr<IAccessible> standard, AllocString alloc, HWND window,
                std::wstring name, const ControlRole* role, bool announces,
                std::wstring announcement)
        : standard_(std::move(standard)), alloc_(alloc), window_(window), name_(std::move(name)),
          hasRole_(role != nullptr), role_(role ? *role : ControlRole::Label),
          announces_(announces), announcement_(std::move(announcement)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (iid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
        if (!out)
            return E_POINTER;
        *out = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return standard_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return standard_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT n, LCID l,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, n, l, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID l, WORD flags, DISPPARAMS* p,
                                     VARIANT* r, EXCEPINFO* e, UINT* a) override {
        return standard_->Invoke(id, iid, l, flags, p, r, e, a);
    }

    // IAccessible: what differs from the standard object.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        if (isSelf(child))
            return giveString(alloc_, hasRole_ ? windowText(window_) : name_, out);
        if (announces_ && isAnnouncement(child))
            return giveString(alloc_, announcement_, out);
        return standard_->get_accName(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        if (hasRole_ && isSelf(child))
            return giveLong(role_ == ControlRole::Button     ? ROLE_SYSTEM_PUSHBUTTON
                            : role_ == ControlRole::CheckBox ? ROLE_SYSTEM_CHECKBUTTON
                                                             : ROLE_SYSTEM_STATICTEXT,
                            out);
        if (!(announces_ && isAnnouncement(child)))
            return standard_->get_accRole(child, out);
        return giveLong(ROLE_SYSTEM_STATICTEXT, out);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        if (hasRole_ && isSelf(child))
            return giveLong(controlState(window_, role_), out);
        if (!(announces_ && isAnnouncement(child)))
            return standard_->get_accState(child, out);
        return giveLong(STATE_SYSTEM_READONLY, out);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!(announces_ && isAnnouncement(child)))
            return standard_->get_accChild(child, out);
        if (!out)
            return E_POINTER;
        *out = nullptr; // an element of this object, not an object of its own
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
        return standard_->get_accParent(out);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* out) override {
        return standard_->get_accChildCount(out);
    }
    // The rest of the announcement element's properties are those of an element
    // without them; the window's own are the standard object's.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        return announced(child, out) ? S_FALSE : standard_->get_accValue(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        return announced(child, out) ? S_FALSE : standard_->get_accDescription(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
        return announced(child, out) ? S_FALSE : standard_->get_accHelp(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return announced(child, file) ? S_FALSE : standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        return announced(child, out) ? S_FALSE : standard_->get_accKeyboardShortcut(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        if (pressable() && isSelf(child)) {
            const bool checked = SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED;
            return giveString(alloc_,
                              role_ == ControlRole::Button ? L"Press"
                              : checked                    ? L"Uncheck"
                                                           : L"Check",
                              out);
        }
        return announced(child, out) ? S_FALSE : standard_->get_accDefaultAction(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        return standard_->get_accFocus(out);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        return standard_->get_accSelection(out);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h,
                                          VARIANT child) override {
        return standard_->accLocation(x, y, w, h,
                                      announces_ && isAnnouncement(child) ? self() : child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        return standard_->accNavigate(direction, start, out);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        return standard_->accHitTest(x, y, out);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (pressable() && isSelf(child)) {
            // As the system's buttons do: a click, once the tool's call has returned.
            PostMessageW(window_, BM_CLICK, 0, 0);
            return S_OK;
        }
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~NamedObject() = default;

    bool pressable() const { return hasRole_ && role_ != ControlRole::Label; }

    static VARIANT self() {
        VARIANT v{};
        v.vt = VT_I4;
        v.lVal = CHILDID_SELF;
        return v;
    }
    // True for the announcement element, whose string properties are none.
    bool announced(const VARIANT& child, BSTR* out) const {
        if (!(announces_ && isAnnouncement(child)))
            return false;
        if (out)
            *out = nullptr;
        return true;
    }

    ULONG references_ = 1;
    Microsoft::WRL::ComPtr<IAccessible> standard_;
    AllocString alloc_;
    HWND window_;
    std::wstring name_;
    bool hasRole_;
    ControlRole role_;
    bool announces_;
    std::wstring announcement_;
};

} // namespace

AccessibleWindows::~AccessibleWindows() {
    if (library_)
        FreeLibrary(library_);
    if (strings_)
        FreeLibrary(strings_);
}

bool AccessibleWindows::load() {
    if (library_ || failed_)
        return library_ != nullptr;
    // Its objects are handed out through COM, so COM first; from the system's
    // own folder only, never from beside the program.
    const bool com = com_.start();
    HMODULE library =
        com ? LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) : nullptr;
    HMODULE strings =
        com ? LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) : nullptr;
    createStandard_ =
        library ? entry<decltype(createStandard_)>(library, "CreateStdAccessibleObject") : nullptr;
    resultFrom_ = library ? entry<decltype(resultFrom_)>(library, "LresultFromObject") : nullptr;
    allocString_ = strings ? entry<decltype(allocString_)>(strings, "SysAllocStringLen") : nullptr;
    if (!createStandard_ || !resultFrom_ || !allocString_) {
        for (HMODULE m : {library, strings})
            if (m)
                FreeLibrary(m);
        failed_ = true;
        return false;
    }
    library_ = library;
    strings_ = strings;
    return true;
}

void AccessibleWindows::name(HWND window, std::wstring name) {
    names_[window] = std::move(name);
}

void AccessibleWindows::role(HWND window, ControlRole role) {
    roles_[window] = role;
}

LRESULT AccessibleWindows::object(HWND window, WPARAM flags, LPARAM objectId) {
    const LONG id = LONG(objectId);
    auto named = names_.find(window);
    auto role = roles_.find(window);
    if ((id != OBJID_CLIENT && id != OBJID_WINDOW) ||
        (named == names_.end() && role == roles_.end()) || !load())
        return 0;
    // A control's own object is its client's; its window object stays the standard one.
    if (named == names_.end() && id != OBJID_CLIENT)
        return 0;
    Microsoft::WRL::ComPtr<IAccessible> standard;
    if (FAILED(createStandard_(window, id, IID_IAccessible,
                               reinterpret_cast<void**>(standard.GetAddressOf()))))
        return 0;
    const bool announces = id == OBJID_CLIENT && window == announcer_;
    auto* object = new NamedObject(std::move(standard), allocString_, window,
                                   named == names_.end() ? std::wstring() : named->second,
                                   role == roles_.end() ? nullptr : &role->second, announces,
                                   announces ? announcement_ : std::wstring());
    const LRESULT result = resultFrom_(IID_IAccessible, flags, static_cast<IAccessible*>(object));
    object->Release(); // the result holds its own reference
    return result > 0 ? result : 0;
}

void AccessibleWindows::announce(HWND window, std::wstring text) {
    announcer_ = window;
    announcement_ = std::move(text);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, kAnnouncement);
}

} // namespace cinco::win32
