// accessibility.cpp: picture annotations with the accessibility proxies' property service, and the
// game window's own accessible object. SPDX-License-Identifier: GPL-2.0-or-later
#include <initguid.h> // this file defines the property ids it uses

#include "accessibility.h"

namespace cinco::win32 {

namespace {

// Gives assistive technology names, descriptions and roles that the plain windows lack.
// PictureAnnotations attaches them to picture windows through the system's property service and
// remembers those windows so that clear() can take them off again. For the game window,
// WindowAccessible::object() answers WM_GETOBJECT with a NamedObject, which wraps the system's
// standard object and replaces only some answers. announce() stores a text and raises an event for
// a child id, whose name a client then reads through the client object. The properties listed here
// are those describe() sets, so the two must change together.
const MSAAPROPID kProperties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};

} // namespace

void PictureAnnotations::describe(HWND picture, const std::wstring& name,
                                  const std::wstring& description) {
    // The service is created at the first picture and kept. If that fails, the picture stays
    // without annotations and the next call tries again; COM has to be initialised on this thread
    // beforehand.
    if (!services_ && FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_IAccPropServices,
                                              reinterpret_cast<void**>(services_.GetAddressOf()))))
        return;
    services_->SetHwndPropStr(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                              name.c_str());
    services_->SetHwndPropStr(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                              description.c_str());
    // The role is a number, so it goes through SetHwndProp in a VARIANT; SetHwndPropStr takes only
    // strings.
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_GRAPHIC;
    services_->SetHwndProp(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    // A picture described twice is listed twice, which only makes clear() clear it twice.
    annotated_.push_back(picture);
}

// Has to run while the picture windows still exist, since the properties are addressed by window
// handle. A second call finds the list empty and does nothing.
void PictureAnnotations::clear() {
    if (services_)
        for (HWND picture : annotated_)
            services_->ClearHwndProps(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                      int(std::size(kProperties)));
    annotated_.clear();
}

namespace {

// CHILDID_SELF, a zero in a VT_I4 variant, means the object itself and not one of its children.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

bool isAnnouncement(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == WindowAccessible::kAnnouncement;
}

// The caller receives the string and must free it with SysFreeString. An empty text still gives a
// valid, empty BSTR and S_OK, so a null result means that memory ran out.
HRESULT giveString(const std::wstring& text, BSTR* out) {
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT giveLong(LONG value, VARIANT* out) {
    if (!out)
        return E_POINTER;
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

// The system's standard object of the window with its own name and, for its client
// object, the announcement element. Everything else is the standard object's.
class NamedObject final : public IAccessible, public IOleWindow {
public:
    // The new object starts with one reference, which belongs to its creator;
    // WindowAccessible::object() gives it up after handing the object out.
    NamedObject(Microsoft::WRL::ComPtr<IAccessible> standard, HWND window, std::wstring name,
                bool announces, std::wstring announcement)
        : standard_(std::move(standard)), window_(window), name_(std::move(name)),
          announces_(announces), announcement_(std::move(announcement)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        // Both base interfaces derive from IUnknown, so the cast must name one of them. COM
        // compares objects by their IUnknown pointer, which therefore has to be the same at each
        // request, here the one of IAccessible.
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
        // The count is copied to a local because the member no longer exists after delete this.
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
        // The object itself and the announcement element have names of their own; another child id
        // gets the standard object's answer.
        if (isSelf(child))
            return giveString(name_, out);
        if (announced(child))
            return giveString(announcement_, out);
        return standard_->get_accName(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        return announced(child) ? giveLong(ROLE_SYSTEM_STATICTEXT, out)
                                : standard_->get_accRole(child, out);
    }
    // The announcement element is reported as read-only text, matching the static text role above.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        return announced(child) ? giveLong(STATE_SYSTEM_READONLY, out)
                                : standard_->get_accState(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        // For the announcement element, S_FALSE with a null pointer tells the client to keep
        // asking this object, passing the child id along.
        if (!announced(child))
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
        // The announcement element is not added to the count, so a client that walks the children
        // by number does not learn of it there; the id comes with the event from announce().
        return standard_->get_accChildCount(out);
    }
    // The rest of the announcement element's properties are those of an element
    // without them.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        // none() has already set the out string to null when it returns true, so S_FALSE reads as
        // a property without a value.
        return none(child, out) ? S_FALSE : standard_->get_accValue(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        return none(child, out) ? S_FALSE : standard_->get_accDescription(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
        return none(child, out) ? S_FALSE : standard_->get_accHelp(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        // For the announcement element only the file is set to null; the topic number is left as
        // the caller passed it.
        return none(child, file) ? S_FALSE : standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        return none(child, out) ? S_FALSE : standard_->get_accKeyboardShortcut(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        return none(child, out) ? S_FALSE : standard_->get_accDefaultAction(child, out);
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
        // The announcement element has no place on screen, so it reports the rectangle of the
        // whole object. The standard object does not know its id and is asked about itself
        // instead.
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return standard_->accLocation(x, y, w, h, announced(child) ? self : child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        return standard_->accNavigate(direction, start, out);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        return standard_->accHitTest(x, y, out);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that the object can end only through Release() and cannot be made on the stack.
    ~NamedObject() = default;

    // On the window object announces_ is false, so the announcement id goes to the standard object
    // there like an unknown one.
    bool announced(const VARIANT& child) const { return announces_ && isAnnouncement(child); }
    // True for the announcement element, whose string properties are none.
    bool none(const VARIANT& child, BSTR* out) const {
        if (!announced(child))
            return false;
        // A null out pointer is tolerated here, and the caller still gets S_FALSE.
        if (out)
            *out = nullptr;
        return true;
    }

    ULONG references_ = 1;
    Microsoft::WRL::ComPtr<IAccessible> standard_;
    HWND window_;
    std::wstring name_;
    bool announces_;
    std::wstring announcement_;
};

} // namespace

// Zero means not handled, and the window procedure then falls back to the default. Object ids are
// negative 32-bit numbers, so lParam is cut to a LONG before comparing: OBJID_CLIENT is -4 whether
// the upper half of a 64-bit lParam holds ones or zeros.
LRESULT WindowAccessible::object(WPARAM flags, LPARAM objectId) const {
    const LONG id = LONG(objectId);
    if (id != OBJID_CLIENT && id != OBJID_WINDOW)
        return 0;
    Microsoft::WRL::ComPtr<IAccessible> standard;
    if (FAILED(CreateStdAccessibleObject(window_, id, IID_PPV_ARGS(&standard))))
        return 0;
    const bool announces = id == OBJID_CLIENT;
    // The object gets its own copy of the announcement, so one handed out earlier keeps the text
    // it was made with; a new text is seen through an object requested after announce().
    auto* object = new NamedObject(std::move(standard), window_, name_, announces,
                                   announces ? announcement_ : std::wstring());
    const LRESULT result =
        LresultFromObject(IID_IAccessible, flags, static_cast<IAccessible*>(object));
    object->Release(); // the result holds its own reference
    // LresultFromObject returns a negative error code on failure, which must not reach the client
    // as an object. In that case the Release() above has already destroyed the object.
    return result > 0 ? result : 0;
}

void WindowAccessible::announce(std::wstring text) {
    // The text is stored before the event is raised, because a client may react by requesting the
    // client object and reading this child's name. The event is raised even when the text is the
    // same as before, so a repeated message is signalled again.
    announcement_ = std::move(text);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window_, OBJID_CLIENT, kAnnouncement);
}

} // namespace cinco::win32
