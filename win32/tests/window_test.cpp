// window_test.cpp: the real Win32 window: its layout, every answer path beside the fake, the
// keyboard. SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"
#include "check.h"
#include "draw.h"
#include "driver.h"
#include "form.h"
#include "image.h"
#include "picture_text.h"
#include "placement.h"
#include "play.h"
#include "renditions.h"
#include "text.h"
#include "text_layout.h"
#include "texts.h"
#include "widgets.h"

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace wintest;
namespace form = cinco::form;

namespace {

std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right - r.left << " x "
               << r.bottom - r.top << "}";
}

// A control's rectangle in the window's client coordinates.
RECT clientRect(Driver& d, std::string_view name) {
    RECT r{};
    GetWindowRect(d.control(name), &r);
    MapWindowPoints(nullptr, d.form().handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Every control of the window against the fake's record of it.
void compare(Driver& d, const cinco::testing::FakeWindow& fake, const std::string& when) {
    for (const form::Control& c : form::kControls) {
        const Seen real = d.seen(c.name);
        const cinco::testing::ControlState& want = fake[c.name];
        CHECK(real.visible == want.visible, when << ": " << c.name << " visible " << real.visible);
        if (c.kind == form::Kind::Label || c.kind == form::Kind::Button ||
            c.kind == form::Kind::CheckBox)
            CHECK(real.caption == want.caption, when << ": " << c.name << " reads \""
                                                     << real.caption << "\", not \"" << want.caption
                                                     << "\"");
        if (c.kind == form::Kind::CheckBox)
            CHECK(real.checked == want.checked,
                  when << ": " << c.name << " ticked " << real.checked);
    }
}

// Presses on the window the controls that answer the current level (play.h).
void answerOnWindow(Driver& d, int lvl, bool right) {
    for (const std::string& name : cinco::testing::presses(lvl, right))
        d.press(name);
}

} // namespace

TEST_CASE("layout: every control where form.h puts it, the rounded region, centred") {
    Driver d;
    HWND w = d.form().handle();
    wchar_t title[32]{};
    GetWindowTextW(w, title, 32);
    CHECK(utf8(title) == "Form1", utf8(title));
    CHECK((GetWindowLongW(w, GWL_STYLE) & (WS_POPUP | WS_CAPTION)) == WS_POPUP, "a bare popup");
    RECT client{};
    GetClientRect(w, &client);
    CHECK(client.right == form::kWidth && client.bottom == form::kHeight, client);

    for (const form::Control& c : form::kControls) {
        REQUIRE(d.control(c.name), "no window for " << c.name);
        const cinco::Rect want = form::windowRect(c);
        const RECT got = clientRect(d, c.name);
        // A label fitted to its text keeps its corner; one that wraps keeps its width too.
        bool same = got.left == want.left && got.top == want.top;
        if (c.sizing != form::Sizing::FitText)
            same = same && got.right - got.left == want.width;
        if (c.sizing == form::Sizing::Fixed)
            same = same && got.bottom - got.top == want.height;
        CHECK(same, c.name << " at " << got << ", not {" << want.left << ", " << want.top << ", "
                           << want.width << " x " << want.height << "}");
    }

    HRGN region = CreateRectRgn(0, 0, 0, 0);
    REQUIRE(GetWindowRgn(w, region) != ERROR, "the window has no region");
    struct Probe {
        int x, y;
        bool inside;
    };
    const int r = form::kCornerDiameter / 2, W = form::kWidth, H = form::kHeight;
    const Probe probes[] = {
        {0, 0, false},
        {W - 1, 0, false},
        {0, H - 1, false},
        {W - 1, H - 1, false},
        {3, 3, false},
        {W - 4, H - 4, false},
        {r / 2 + 4, r / 2 + 4, true},
        {W / 2, 0, true},
        {0, H / 2, true},
        {W - 1, H / 2, true},
        {W / 2, H - 1, true},
        {r, 1, true},
        {W - r - 1, H - 2, true},
    };
    for (const Probe& p : probes)
        CHECK(bool(PtInRegion(region, p.x, p.y)) == p.inside,
              "(" << p.x << ", " << p.y << ") should be " << (p.inside ? "in" : "out"));
    RECT box{};
    GetRgnBox(region, &box);
    CHECK(box.left == 0 && box.top == 0 && box.right >= W && box.right <= W + 1 &&
              box.bottom >= H && box.bottom <= H + 1,
          "region " << box);
    DeleteObject(region);

    RECT work{}, win{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(w, &win);
    const int dx = (win.left - work.left) - (work.right - win.right);
    const int dy = (win.top - work.top) - (work.bottom - win.bottom);
    CHECK(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1, "window " << win << " in work area " << work);
}

namespace {

// How many pixels of `a` differ from `b`'s; every one where the sizes differ.
std::size_t pixelsApart(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size()) + 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

} // namespace

namespace {

// Has the window take a new resolution, as Windows tells it when the monitor's changes.
void changeDpi(TForm1& form, int dpi) {
    const int w = MulDiv(form::kWidth, dpi, 96), h = MulDiv(form::kHeight, dpi, 96);
    RECT suggested{0, 0, w, h};
    SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
}

std::vector<HWND> childWindows(HWND parent) {
    std::vector<HWND> children;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        children.push_back(w);
    return children;
}

std::string className(HWND w) {
    wchar_t name[64]{};
    GetClassNameW(w, name, 64);
    return utf8(name);
}

} // namespace

TEST_CASE("scale: at each resolution the window fits the work area, at the system's scale where "
          "it fits there, centred; the first picture pixel for pixel at 96 and 192 dpi") {
    Driver d;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const cinco::Rect area{work.left, work.top, work.right - work.left, work.bottom - work.top};
    const std::string dir = CINCO_PICTURES_DIR;
    HWND picture = d.control("img_lv0");
    // The virtual screen holds the window up to 192 dpi; at 288 it does not.
    for (const int dpi : {144, 192, 288, 120, 96}) {
        changeDpi(d.form(), dpi);
        d.pump();
        const cinco::placement::Placement want = cinco::placement::place(area, dpi);
        CHECK(d.form().dpi() == want.dpi && (dpi == want.dpi) == (dpi <= 192),
              dpi << " dpi: drawn at " << d.form().dpi() << ", not " << want.dpi);
        RECT r{};
        GetWindowRect(d.form().handle(), &r);
        CHECK(r.left == want.frame.left && r.top == want.frame.top &&
                  r.right == want.frame.right() && r.bottom == want.frame.bottom() &&
                  r.left >= work.left && r.top >= work.top && r.right <= work.right &&
                  r.bottom <= work.bottom,
              dpi << " dpi: the window at " << r << " in the work area " << work);
        const RECT sair = clientRect(d, "btn_sair");
        CHECK(sair.right ==
                  MulDiv(form::windowRect(*form::find("btn_sair")).right(), d.form().dpi(), 96),
              dpi << " dpi: Sair at " << sair);
        CHECK(cinco::win32::isPictureReady(picture), dpi << " dpi: img_lv0 not drawn");
        if (d.form().dpi() % 96 != 0)
            continue;
        const int density = d.form().dpi() / 96;
        const Image rendition =
            readPng(windowsPath(dir + "/" + cinco::renditionFileName("img_lv0", density)));
        REQUIRE(rendition.width > 0, "cannot read img_lv0's rendition " << density);
        CHECK(pixelsApart(capture(picture), rendition) == 0,
              dpi << " dpi: on screen, " << pixelsApart(capture(picture), rendition)
                  << " pixels differ from the rendition");
    }
}

TEST_CASE("worded pictures: each picture with words shows its rendition in the language in use, "
          "pixel for pixel at 96 and 192 dpi") {
    Driver d;
    const std::string dir = CINCO_PICTURES_DIR;
    for (std::string_view name : cinco::kWordedPictures) {
        while (d.form().counters().lvl < 5 && !IsWindowVisible(d.control(name)))
            answerOnWindow(d, d.form().counters().lvl, true);
        REQUIRE(IsWindowVisible(d.control(name)), name << " never shown");
        for (const int density : {1, 2}) {
            changeDpi(d.form(), 96 * density);
            d.pump();
            const std::string file =
                cinco::renditionFileName(name, density, cinco::text::language());
            const Image rendition = readPng(windowsPath(dir + "/" + file));
            REQUIRE(rendition.width > 0, "cannot read " << file);
            // Drawn from the window's top-left corner, at the rendition's size; only
            // what the panel leaves of the window is on screen.
            HWND w = d.control(name);
            RECT shown{}, panel{};
            GetWindowRect(w, &shown);
            GetClientRect(GetParent(w), &panel);
            MapWindowPoints(GetParent(w), nullptr, reinterpret_cast<POINT*>(&panel), 2);
            const Image screen = capture(w);
            const int left = std::max(0L, panel.left - shown.left);
            const int top = std::max(0L, panel.top - shown.top);
            std::size_t apart = 0, compared = 0;
            for (int y = top; y < std::min(rendition.height, screen.height); ++y)
                for (int x = left; x < std::min(rendition.width, screen.width); ++x) {
                    apart += screen.at(x, y) != rendition.at(x, y);
                    ++compared;
                }
            CHECK(apart == 0 && compared * 10 > std::size_t(rendition.width) * rendition.height * 9,
                  name << " at " << 96 * density << " dpi: " << apart << " of " << compared
                       << " pixels differ from " << file);
        }
        changeDpi(d.form(), 96);
    }
}

TEST_CASE("made once: every control a window of the system's BUTTON or STATIC or of the "
          "program's own, made with the window in the order the keyboard meets them; the icons "
          "set") {
    TForm1 form(GetModuleHandleW(nullptr));
    // Windows and assistive tools walk siblings in the order they are made.
    for (std::string_view parent : {form::kName, std::string_view("Panel1")}) {
        std::string want, got;
        for (const form::Control* c : form::children(parent))
            want += std::string(c->name) + " ";
        for (HWND w : childWindows(parent == form::kName ? form.handle() : form.control(parent)))
            for (const form::Control& c : form::kControls)
                if (form.control(c.name) == w)
                    got += std::string(c.name) + " ";
        CHECK(got == want, parent << "'s children in the order " << got << ", not " << want);
    }
    for (const form::Control& c : form::kControls) {
        const std::string want = c.kind == form::Kind::Label     ? "Static"
                                 : c.kind == form::Kind::Panel   ? "CincoPanel"
                                 : c.kind == form::Kind::Picture ? "CincoPicture"
                                                                 : "Button";
        CHECK(className(form.control(c.name)) == want,
              c.name << " is a window of the class " << className(form.control(c.name)));
        const LONG style = GetWindowLongW(form.control(c.name), GWL_STYLE);
        if (c.kind == form::Kind::CheckBox || c.kind == form::Kind::Button)
            CHECK((style & BS_TYPEMASK) ==
                      (c.kind == form::Kind::CheckBox ? BS_AUTOCHECKBOX : BS_PUSHBUTTON),
                  c.name << ": button style " << (style & BS_TYPEMASK));
        CHECK(bool(style & WS_VISIBLE) == c.visible, c.name << " visible " << !c.visible);
    }
    // The system's buttons are those of the common controls 6 that the manifest asks
    // for, which alone measure their ideal size.
    SIZE ideal{};
    CHECK(SendMessageW(form.control("Button1"), BCM_GETIDEALSIZE, 0,
                       reinterpret_cast<LPARAM>(&ideal)),
          "Button1 is not a button of the common controls 6");
    for (WPARAM which : {ICON_BIG, ICON_SMALL})
        CHECK(SendMessageW(form.handle(), WM_GETICON, which, 0),
              "the window has no " << (which == ICON_BIG ? "big" : "small") << " icon");
}

TEST_CASE("pictures: each level's picture is ready before its answer, and the window holds two "
          "at most") {
    Driver d;
    const auto readyCount = [&d] {
        int n = 0;
        for (std::string_view name : cinco::kLevelPictures)
            n += cinco::win32::isPictureReady(d.control(name));
        return n;
    };
    std::string_view shown = cinco::kLevelPictures[0];
    for (int lvl = 0; lvl < 5; ++lvl) {
        const std::string_view next = cinco::pictureAfter(shown);
        CHECK(cinco::win32::isPictureReady(d.control(shown)), "level " << lvl << ": " << shown);
        CHECK(cinco::win32::isPictureReady(d.control(next)),
              "level " << lvl << ": " << next << " not made ahead");
        CHECK(readyCount() == 2, "level " << lvl << ": " << readyCount() << " pictures held");
        answerOnWindow(d, lvl, lvl % 2 == 0);
        CHECK(IsWindowVisible(d.control(next)), "level " << lvl + 1 << ": " << next << " hidden");
        shown = next;
    }
    CHECK(cinco::win32::isPictureReady(d.control(shown)), "game over: " << shown);
    CHECK(readyCount() == 1, "game over: " << readyCount() << " pictures held");
}

TEST_CASE("paths: all 32 right/wrong answers: the window shows what the fake records after every "
          "answer") {
    for (int path = 0; path < 32; ++path) {
        Driver d;
        cinco::testing::Table fake;
        compare(d, fake.window, "path " + std::to_string(path) + ", start");
        for (int lvl = 0; lvl < 5; ++lvl) {
            const bool right = path & (1 << lvl);
            answerOnWindow(d, lvl, right);
            cinco::testing::answer(fake, right);
            compare(d, fake.window,
                    "path " + std::to_string(path) + ", level " + std::to_string(lvl));
        }
        CHECK(d.form().counters().lvl == 5 && d.form().counters().score == fake.counters().score,
              "path " << path << ": score " << d.form().counters().score);
        CHECK(!d.ended(), "path " << path << ": the game ended by itself");
    }
}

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

    // Each picture a graphic, read by its name and its description in words, in the
    // language the game is played in.
    int described = 0;
    for (std::string_view picture : cinco::kLevelPictures) {
        Microsoft::WRL::ComPtr<IAccessible> object;
        AccessibleObjectFromWindow(d.control(picture), DWORD(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(object.GetAddressOf()));
        const std::string name = accessibleName(object.Get(), self);
        const std::string description =
            accessibleString(object.Get(), &IAccessible::get_accDescription, self);
        CHECK(name == cinco::picture_text::name(picture),
              picture << " is read as \"" << name << "\"");
        // Where the system's proxies read no annotation (Wine's), a tool reads a
        // picture by its window's text alone.
        described += description != "(none)";
        CHECK(description == cinco::picture_text::description(picture) || description == "(none)",
              picture << " is described as \"" << description << "\"");
    }
    if (described == 0)
        std::printf("  note: the system's proxies read no picture's description here\n");

    // Right and wrong answers by turns, to the verdict, whose lines are sentences too.
    heard().clear();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        onLiveRegion, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook, "cannot listen to live region events");
    for (int lvl = 0; lvl < 5; ++lvl) {
        answerOnWindow(d, lvl, lvl % 2 == 0);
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

namespace {

// A control drawn alone, w x h, into a bitmap of its own; 0xRRGGBB pixels.
Image drawn(int w, int h, const std::function<void(HDC, const RECT&)>& draw) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc, RECT{0, 0, w, h});
    GdiFlush();
    Image image;
    image.width = w;
    image.height = h;
    const auto* p = static_cast<const std::uint32_t*>(bits);
    image.pixels.assign(p, p + std::size_t(w) * std::size_t(h));
    for (std::uint32_t& pixel : image.pixels)
        pixel &= 0xffffffu;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return image;
}

std::uint32_t sysColour(int index) {
    const COLORREF c = GetSysColor(index);
    return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

// How many pixels of an image are of a colour.
int count(const Image& image, std::uint32_t rgb) {
    return int(std::count(image.pixels.begin(), image.pixels.end(), rgb));
}

} // namespace

TEST_CASE("high contrast: buttons and boxes are drawn in the system's colours, each state in its "
          "own") {
    // Wine keeps no high contrast setting of its own: the window's drawing handles are
    // made as Windows' high contrast makes them.
    cinco::win32::Gdi gdi(GetModuleHandleW(nullptr));
    gdi.build(96, true);
    HFONT font = gdi.font(form::FontRole::Default);
    const struct {
        const char* state;
        cinco::win32::ButtonFace face;
        int fill, text; // the system's colours of its face and its caption
    } buttons[] = {
        {"at rest", {L"Sair", font}, COLOR_BTNFACE, COLOR_BTNTEXT},
        {"focused", {L"Sair", font, true}, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"under the pointer", {L"Sair", font, false, true}, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"pressed", {L"Sair", font, false, false, true}, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"disabled", {L"Sair", font, false, false, false, true}, COLOR_BTNFACE, COLOR_GRAYTEXT},
    };
    for (const auto& b : buttons) {
        const Image image =
            drawn(75, 57, [&](HDC dc, const RECT& r) { drawButton(gdi, dc, r, b.face); });
        // Most of a button is its face; its caption's strokes are in the text's colour.
        CHECK(count(image, sysColour(b.fill)) > 75 * 57 / 2,
              "a button " << b.state << ": " << count(image, sysColour(b.fill))
                          << " pixels of the system's face colour");
        CHECK(count(image, sysColour(b.text)) >= 10,
              "a button " << b.state << ": " << count(image, sysColour(b.text))
                          << " pixels of the system's text colour");
        CHECK(count(image, form::kCyanNight.button) == 0 &&
                  count(image, form::kCyanNight.buttonFocused) == 0,
              "a button " << b.state << " in the theme's colours");
    }
    cinco::win32::ButtonFace ticked{L"Morango", font};
    ticked.checked = true;
    const Image box =
        drawn(97, 17, [&](HDC dc, const RECT& r) { drawCheckBox(gdi, dc, r, ticked); });
    CHECK(count(box, sysColour(COLOR_WINDOW)) >= 20 &&
              count(box, sysColour(COLOR_WINDOWTEXT)) >= 10 &&
              count(box, sysColour(COLOR_BTNFACE)) > 97 * 17 / 2,
          "a ticked box: " << count(box, sysColour(COLOR_WINDOW))
                           << " pixels of the window colour, "
                           << count(box, sysColour(COLOR_WINDOWTEXT)) << " of its text");
}

namespace {

// Every caption each control shows on some path of right and wrong answers, as the
// rules give them (lines broken by "\r").
std::map<std::string_view, std::set<std::string>> everyCaption() {
    std::map<std::string_view, std::set<std::string>> shown;
    for (int path = 0; path < 32; ++path) {
        cinco::testing::Table fake;
        for (int lvl = 0;; ++lvl) {
            for (const form::Control& c : form::kControls)
                shown[c.name].insert(fake.window[c.name].caption);
            if (lvl == 5)
                break;
            cinco::testing::answer(fake, path & (1 << lvl));
        }
    }
    return shown;
}

// A caption's width on one line as the system's buttons and boxes draw it (DrawText).
int drawnWidth(HFONT font, const std::wstring& caption) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, caption.data(), int(caption.size()), &r,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    DeleteDC(dc);
    return r.right - r.left;
}

} // namespace

TEST_CASE(
    "captions fit: every caption of every path fits its control at 96 and 192 dpi, measured in its "
    "face as the window draws it") {
    const auto shown = everyCaption();
    std::vector<std::string> faults;
    struct {
        int spare = 1 << 20;
        std::string what;
    } tightest;
    cinco::win32::Gdi gdi(GetModuleHandleW(nullptr));
    for (const int dpi : {96, 192}) {
        gdi.build(dpi);
        const auto s = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
        const int panelTop = s(form::windowRect(*form::find("Panel1")).top);
        const int scoreTop = s(form::windowRect(*form::find("lbl_score")).top);
        for (const form::Control& c : form::kControls) {
            if (c.name == "lbl_debug") // never shown
                continue;
            const form::Rect at = form::windowRect(c);
            HFONT font = gdi.font(c.font);
            for (const std::string& caption : shown.at(c.name)) {
                const std::wstring text = cinco::win32::shownText(caption);
                const auto check = [&](int used, int room, const char* what) {
                    if (room - used < tightest.spare)
                        tightest = {room - used, std::to_string(dpi) + " dpi: " +
                                                     std::string(c.name) + " \"" + caption + "\""};
                    if (used > room)
                        faults.push_back(std::to_string(dpi) + " dpi: " + std::string(c.name) +
                                         " \"" + caption + "\" " + what + " " +
                                         std::to_string(used) + " px, room for " +
                                         std::to_string(room));
                };
                switch (c.kind) {
                case form::Kind::Button:
                    check(drawnWidth(font, text),
                          s(at.width) - 2 * s(form::kFrameWidth + form::kButtonPaddingX), "wide");
                    break;
                case form::Kind::CheckBox:
                    check(drawnWidth(font, text),
                          s(at.width) - s(form::kCheckBoxSide) - s(form::kCheckBoxGap), "wide");
                    break;
                case form::Kind::Label: {
                    const bool wraps = c.sizing == form::Sizing::WrapToWidth;
                    const cinco::win32::TextLayout lines = cinco::win32::layoutText(
                        font, text, wraps ? s(at.right()) - s(at.left) : 0);
                    if (wraps)
                        check(s(at.top) + lines.height, panelTop, "reaching down to");
                    else
                        check(s(at.left) + lines.width, s(form::kWidth), "reaching to");
                    if (c.name == "Label2")
                        check(s(at.top) + lines.height, scoreTop, "reaching down to");
                    break;
                }
                case form::Kind::Panel:
                case form::Kind::Picture:
                    break;
                }
            }
        }
    }
    for (const std::string& f : faults)
        CHECK(false, f);
    std::printf("  the tightest: %s, %d px to spare\n", tightest.what.c_str(), tightest.spare);
    std::printf(
        "  %zu captions of %zu controls measured in %s\n",
        [&] {
            std::size_t n = 0;
            for (const auto& [name, captions] : shown)
                n += captions.size();
            return n;
        }(),
        shown.size(), std::string(cinco::text::language()).c_str());
}
