// window_test.cpp: the real Win32 window: its layout, every answer path beside the fake, the
// keyboard. SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"
#include "check.h"
#include "driver.h"
#include "form.h"
#include "image.h"
#include "play.h"
#include "renditions.h"
#include "text.h"
#include "widgets.h"

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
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

// Presses on the window the controls play.h's answer() uses for the current level.
void answerOnWindow(Driver& d, int lvl, bool right) {
    using namespace cinco::testing;
    if (lvl == 0)
        return d.press(right ? "Button3" : "Button4");
    if (lvl == 1)
        return d.press(right ? "Button2" : "Button5");
    const int mask = (right ? kRightBoxes : kWrongBoxes)[lvl - 2];
    for (int box = 1; box <= 5; ++box)
        if (mask & (1 << (box - 1)))
            d.press("CheckBox" + std::to_string(box));
    d.press("btnOk");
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

// The pixels of the bitmap a picture window draws, as 0xRRGGBB; empty without one.
Image heldPicture(HWND picture) {
    const auto* data = reinterpret_cast<const cinco::win32::PictureData*>(
        GetWindowLongPtrW(picture, GWLP_USERDATA));
    Image image;
    if (!data || !data->bitmap)
        return image;
    image.width = data->bitmapSize.cx;
    image.height = data->bitmapSize.cy;
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, data->bitmap, 0, UINT(image.height), image.pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (std::uint32_t& p : image.pixels)
        p &= 0xffffffu;
    return image;
}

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

TEST_CASE(
    "first paint: the window draws its first screen whole, as each control then draws itself; "
    "the first picture is drawn pixel for pixel at 96 and 192 dpi without starting COM; its "
    "decoder and the picture descriptions come after") {
    // As main starts the game, with no idle turn before the first paint.
    TForm1 form(GetModuleHandleW(nullptr));
    form.show(SW_SHOWNORMAL);
    const auto drain = [&form] {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!form.preTranslate(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
    };
    drain();
    const Image first = capture(form.handle());
    RedrawWindow(form.handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CHECK(pixelsApart(capture(form.handle()), first) == 0,
          pixelsApart(capture(form.handle()), first)
              << " pixels of the first paint differ from the controls' own painting");
    HWND picture = form.control("img_lv0");
    const std::string dir = CINCO_PICTURES_DIR;
    struct Step {
        int dpi;
        bool comByThen; // the picture scaled from a rendition needs WIC
    };
    for (const Step step : {Step{96, false}, Step{192, false}, Step{144, true}}) {
        if (step.dpi != form.dpi()) {
            const int w = MulDiv(form::kWidth, step.dpi, 96),
                      h = MulDiv(form::kHeight, step.dpi, 96);
            RECT suggested{0, 0, w, h};
            SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(step.dpi, step.dpi),
                         reinterpret_cast<LPARAM>(&suggested));
            drain();
        }
        CHECK(cinco::win32::isPictureReady(picture), step.dpi << " dpi: img_lv0 not drawn");
        CHECK(form.comStarted() == step.comByThen,
              step.dpi << " dpi: COM " << (form.comStarted() ? "started" : "not started"));
        if (step.dpi % 96 != 0)
            continue;
        const int density = step.dpi / 96;
        const Image want =
            readPng(windowsPath(dir + "/" + cinco::renditionFileName("img_lv0", density)));
        REQUIRE(want.width > 0, "cannot read img_lv0's rendition " << density);
        CHECK(pixelsApart(heldPicture(picture), want) == 0,
              step.dpi << " dpi: " << pixelsApart(heldPicture(picture), want)
                       << " pixels differ from the rendition");
        if (density == 1) // and so it reaches the screen
            CHECK(pixelsApart(capture(picture), want) == 0,
                  "on screen, " << pixelsApart(capture(picture), want)
                                << " pixels differ from the rendition");
    }
    while (form.idle())
        drain();
    CHECK(form.comStarted(), "idle work done, and COM never started");
    CHECK(cinco::win32::isPictureReady(form.control(cinco::pictureAfter("img_lv0"))),
          "the next picture not made");
}

namespace {

// Runs the waiting messages as the program's loop does, without its idle turns.
void drainMessages(TForm1& form) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        if (!form.preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
}

std::vector<HWND> childWindows(HWND parent) {
    std::vector<HWND> children;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        children.push_back(w);
    return children;
}

// The names of a form's child windows, parent by parent, each in the order Windows
// walks its siblings (their Z order), which is also what assistive tools read in.
std::string siblingOrder(TForm1& form) {
    std::string order;
    for (HWND parent : {form.handle(), form.control("Panel1")}) {
        order += "|";
        for (HWND w : childWindows(parent))
            for (const form::Control& c : form::kControls)
                if (form.control(c.name) == w)
                    order += std::string(c.name) + " ";
    }
    return order;
}

} // namespace

TEST_CASE("made when needed: the first paint makes only the windows its screen shows; an answer "
          "before any idle turn makes what it shows, and every window takes its place among its "
          "siblings whenever it is made; the icons come after") {
    std::size_t shownAtStart = 0;
    for (const form::Control& c : form::kControls)
        shownAtStart += c.visible && (c.parent == form::kName || form::find(c.parent)->visible);
    // As Windows walks siblings, and assistive tools read them: the tab stops by their
    // place in the tab order, then the rest as the window declares them.
    std::string wantOrder;
    for (std::string_view parent : {form::kName, std::string_view("Panel1")}) {
        std::vector<const form::Control*> children;
        for (const form::Control& c : form::kControls)
            if (c.parent == parent)
                children.push_back(&c);
        std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
            return (a->tabOrder < 0 ? 1000 : a->tabOrder) < (b->tabOrder < 0 ? 1000 : b->tabOrder);
        });
        wantOrder += "|";
        for (const form::Control* c : children)
            wantOrder += std::string(c->name) + " ";
    }
    {
        Driver d; // its idle turns have made every window
        const std::string order = siblingOrder(d.form());
        CHECK(order == wantOrder, "made after the first paint, siblings in the order "
                                      << order << ", not " << wantOrder);
    }

    // Every control is of the program's own classes: a window of the system's button or
    // static class would load the common controls' library, the start's dearest part.
    CHECK(!GetModuleHandleW(L"comctl32.dll"),
          "every window made, and the common controls' library is loaded");

    TForm1 form(GetModuleHandleW(nullptr));
    form.show(SW_SHOWNORMAL);
    drainMessages(form);
    std::size_t made = 0;
    EnumChildWindows(
        form.handle(), [](HWND, LPARAM n) { return ++*reinterpret_cast<std::size_t*>(n), TRUE; },
        reinterpret_cast<LPARAM>(&made));
    CHECK(made == shownAtStart, made << " windows made by the first paint, not " << shownAtStart);

    // Level 1 shows Button5, made for it, as the rules set it.
    SendMessageW(form.control("Button3"), BM_CLICK, 0, 0);
    drainMessages(form);
    HWND button5 = form.control("Button5");
    RECT r{};
    GetWindowRect(button5, &r);
    MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&r), 2);
    const cinco::Rect want = form::windowRect(*form::find("Button5"));
    CHECK(IsWindowVisible(button5) && r.left == want.left && r.top == want.top &&
              r.right - r.left == want.width && r.bottom - r.top == want.height,
          "Button5 at " << r << ", visible " << IsWindowVisible(button5));
    wchar_t text[32]{};
    GetWindowTextW(button5, text, 32);
    CHECK(utf8(text) == "Abacaxi", "Button5 reads \"" << utf8(text) << "\"");

    // The rest asked for last to first: each still takes its own place.
    for (auto c = form::kControls.rbegin(); c != form::kControls.rend(); ++c)
        form.control(c->name);
    const std::string order = siblingOrder(form);
    CHECK(order == wantOrder,
          "made when asked for, siblings in the order " << order << ", not " << wantOrder);

    // Its icons too come after the first paint.
    while (form.idle())
        drainMessages(form);
    for (WPARAM which : {ICON_BIG, ICON_SMALL})
        CHECK(SendMessageW(form.handle(), WM_GETICON, which, 0),
              "idle work done, and the window has no " << (which == ICON_BIG ? "big" : "small")
                                                       << " icon");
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

LONG longOf(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
    VARIANT out{};
    if (!object || (object->*get)(selfChild(), &out) != S_OK || out.vt != VT_I4)
        return -1;
    return out.lVal;
}

std::string defaultAction(IAccessible* object) {
    return accessibleString(object, &IAccessible::get_accDefaultAction, selfChild());
}

} // namespace

TEST_CASE("accessibility: buttons, check boxes and labels are read as the system's own, by their "
          "captions, with their state; a tool's press is a click") {
    Driver d;
    const VARIANT self = selfChild();
    const auto read = [&](std::string_view name, LONG role, LONG state, std::string_view action) {
        auto object = clientObject(d.control(name));
        REQUIRE(object, name << ": no accessible object");
        const std::string caption = utf8(cinco::win32::shownText(d.seen(name).caption));
        CHECK(accessibleName(object.Get(), self) == caption,
              name << " is read as \"" << accessibleName(object.Get(), self) << "\", not \""
                   << caption << "\"");
        CHECK(longOf(object.Get(), &IAccessible::get_accRole) == role,
              name << ": role " << longOf(object.Get(), &IAccessible::get_accRole) << ", not "
                   << role);
        const LONG has = longOf(object.Get(), &IAccessible::get_accState);
        CHECK(has != -1 && (has & state) == state,
              name << ": state " << std::hex << has << " lacks " << state << std::dec);
        CHECK(defaultAction(object.Get()) == action,
              name << ": default action \"" << defaultAction(object.Get()) << "\"");
    };
    const auto focused = [&](std::string_view name) {
        return GetFocus() == d.control(name) ? STATE_SYSTEM_FOCUSED : 0;
    };
    for (std::string_view label : {"lbl_problem", "Label2", "lbl_score"})
        read(label, ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, "(none)");
    for (std::string_view button : {"Button1", "Button2", "Button3", "Button4", "btn_sair"})
        read(button, ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | focused(button), "Press");
    CHECK(longOf(clientObject(d.control("Button5")).Get(), &IAccessible::get_accState) &
              STATE_SYSTEM_INVISIBLE,
          "Button5, hidden at level 0, is not read as invisible");

    // A tool presses the right answer of the first two levels; its press is a click.
    for (std::string_view right : {"Button3", "Button2"}) {
        auto object = clientObject(d.control(right));
        REQUIRE(object && object->accDoDefaultAction(self) == S_OK, right << ": not pressed");
        d.pump();
    }
    CHECK(d.form().counters().lvl == 2,
          "pressed by a tool, and at level " << d.form().counters().lvl);
    read("CheckBox2", ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_FOCUSABLE, "Check");
    auto box = clientObject(d.control("CheckBox2"));
    REQUIRE(box && box->accDoDefaultAction(self) == S_OK, "CheckBox2: not pressed");
    d.pump();
    CHECK(d.seen("CheckBox2").checked, "CheckBox2 pressed by a tool and not ticked");
    read("CheckBox2", ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSED,
         "Uncheck");
}
