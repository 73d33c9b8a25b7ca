// accessibility_test.cpp: the real Win32 window as assistive tools read it: the game's names, the
// score announced, and the system's own roles and states for its controls.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"
#include "check.h"
#include "driver.h"
#include "form.h"
#include "text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <string>
#include <vector>

using namespace wintest;
namespace form = cinco::form;

namespace {

// The element that is the object itself.
VARIANT selfChild() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A string property of an object's element, as a screen reader reads it; "(none)"
// where it has none to give.
std::string accessibleString(IAccessible* object,
                             HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                             const VARIANT& child) {
    BSTR value = nullptr;
    if (!object || (object->*get)(child, &value) != S_OK || !value)
        return "(none)";
    std::string text = utf8(std::wstring_view(value, SysStringLen(value)));
    SysFreeString(value);
    return text;
}

std::string accessibleName(IAccessible* object, const VARIANT& child) {
    return accessibleString(object, &IAccessible::get_accName, child);
}

// What the announcement events raised so far made a screen reader read.
std::vector<std::string>& heard() {
    static std::vector<std::string> texts;
    return texts;
}

void CALLBACK onLiveRegion(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
    Microsoft::WRL::ComPtr<IAccessible> accessible;
    VARIANT element{};
    if (FAILED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child),
                                         accessible.GetAddressOf(), &element)))
        heard().push_back("(no object)");
    else
        heard().push_back(accessibleName(accessible.Get(), element));
    VariantClear(&element);
}

} // namespace

TEST_CASE("accessibility: the window and its panel are read by the game's names, not \"Form1\"; "
          "every answer's score is announced as the rules word it") {
    Driver d;
    const VARIANT self = selfChild();
    const struct {
        std::string_view control;
        LONG object;
    } named[] = {
        {form::kName, OBJID_WINDOW}, {form::kName, OBJID_CLIENT}, {"Panel1", OBJID_CLIENT}};
    for (const auto& n : named) {
        HWND w = n.control == form::kName ? d.form().handle() : d.control(n.control);
        Microsoft::WRL::ComPtr<IAccessible> object;
        CHECK(
            SUCCEEDED(AccessibleObjectFromWindow(w, DWORD(n.object), IID_IAccessible,
                                                 reinterpret_cast<void**>(object.GetAddressOf()))),
            n.control << " (object " << n.object << "): no accessible object");
        const std::string name = accessibleName(object.Get(), self);
        CHECK(name == cinco::accessible::name(n.control),
              n.control << " (object " << n.object << ") is read as \"" << name << "\"");
    }

    // Right and wrong answers by turns, to the verdict, whose lines are sentences too.
    heard().clear();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        onLiveRegion, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook, "cannot listen to live region events");
    for (int lvl = 0; lvl < 5; ++lvl) {
        d.answer(lvl, lvl % 2 == 0);
        d.pump();
        const std::string want = cinco::accessible::scoreAnnouncement(d.seen("lbl_score").caption);
        CHECK(heard().size() == std::size_t(lvl + 1),
              "after answer " << lvl + 1 << ": " << heard().size() << " announcements");
        CHECK(!heard().empty() && heard().back() == want,
              "after answer " << lvl + 1 << ": read \"" << (heard().empty() ? "" : heard().back())
                              << "\", not \"" << want << "\"");
    }
    UnhookWinEvent(hook);
}

namespace {

Microsoft::WRL::ComPtr<IAccessible> clientObject(HWND w) {
    Microsoft::WRL::ComPtr<IAccessible> object;
    AccessibleObjectFromWindow(w, DWORD(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

} // namespace

namespace {

// What a screen reader reads of a control's own element.
struct Reading {
    std::string name;
    LONG role = -1;
    LONG state = -1;
    std::string action;
};

Reading readingOf(HWND w) {
    Microsoft::WRL::ComPtr<IAccessible> object;
    AccessibleObjectFromWindow(w, DWORD(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(object.GetAddressOf()));
    Reading r;
    if (!object)
        return r;
    const VARIANT self = selfChild();
    r.name = accessibleName(object.Get(), self);
    VARIANT v{};
    if (object->get_accRole(self, &v) == S_OK && v.vt == VT_I4)
        r.role = v.lVal;
    if (object->get_accState(self, &v) == S_OK && v.vt == VT_I4)
        // Where the pointer and the focus happen to be is not the control's kind.
        r.state = v.lVal & ~(STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED);
    r.action = accessibleString(object.Get(), &IAccessible::get_accDefaultAction, self);
    return r;
}

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "\"" << r.name << "\", role " << r.role << ", state " << std::hex << r.state
               << std::dec << ", action \"" << r.action << "\"";
}

// A window of the system's class, as a program that writes no accessibility code of
// its own makes it, beside the game's: what tools read of it is the system's own.
class Reference {
public:
    Reference() {
        parent_ = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"Static", L"", WS_POPUP, 0,
                                  0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(parent_, SW_SHOWNA);
    }
    ~Reference() { DestroyWindow(parent_); }
    HWND make(const wchar_t* kind, DWORD style, const std::wstring& text) {
        return CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 90, 30,
                               parent_, nullptr, nullptr, nullptr);
    }

private:
    HWND parent_ = nullptr;
};

} // namespace

TEST_CASE("accessibility: buttons, check boxes and labels are read as the system reads its own, by "
          "their captions, with their state; a tool's press is a click") {
    Driver d;
    Reference system;
    const auto same = [&](std::string_view name, const wchar_t* kind, DWORD style) {
        HWND mine = d.control(name);
        const std::wstring caption = cinco::win32::windowText(mine);
        HWND theirs = system.make(kind, style, caption);
        SendMessageW(theirs, BM_SETCHECK, SendMessageW(mine, BM_GETCHECK, 0, 0), 0);
        const Reading got = readingOf(mine), want = readingOf(theirs);
        CHECK(got.name == utf8(caption), name << " is read as \"" << got.name << "\"");
        CHECK(got.role == want.role && got.state == want.state && got.action == want.action,
              name << " is read as " << got << ", the system's own as " << want);
        return want;
    };
    for (std::string_view label : {"lbl_problem", "Label2", "lbl_score"})
        same(label, WC_STATICW, SS_OWNERDRAW);
    for (std::string_view button : {"Button1", "Button2", "Button3", "Button4", "btn_sair"})
        same(button, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
    const Reading hidden = readingOf(d.control("Button5"));
    CHECK(hidden.state != -1 && (hidden.state & STATE_SYSTEM_INVISIBLE),
          "Button5, hidden at level 0, is read as " << hidden);

    // A tool presses the right answers of the first two levels, and ticks a box: each
    // press a click, where the system's objects give tools a press.
    const Reading button = same("Button3", WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
    if (button.action == "(none)") {
        std::printf("  note: the system's buttons give tools no default action here\n");
        return;
    }
    for (std::string_view right : {"Button3", "Button2"}) {
        auto object = clientObject(d.control(right));
        REQUIRE(object && object->accDoDefaultAction(selfChild()) == S_OK,
                right << ": not pressed");
        d.pump();
    }
    CHECK(d.form().counters().lvl == 2,
          "pressed by a tool, and at level " << d.form().counters().lvl);
    same("CheckBox2", WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP);
    auto box = clientObject(d.control("CheckBox2"));
    REQUIRE(box && box->accDoDefaultAction(selfChild()) == S_OK, "CheckBox2: not pressed");
    d.pump();
    CHECK(d.seen("CheckBox2").checked, "CheckBox2 pressed by a tool and not ticked");
    same("CheckBox2", WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP);
}
