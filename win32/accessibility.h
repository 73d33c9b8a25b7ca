// accessibility.h: what assistive tools read of a picture: its name, its role and its description.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "com.h"

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <map>
#include <string>
#include <vector>

namespace cinco::win32 {

// Annotates picture windows through the system's accessibility proxies: a
// graphic, named and described in words. Where the system offers no annotation
// service, tools read the window's text, which is the picture's name. The service
// is a COM object, so the window asks for it once it has painted: describe() notes
// what apply() then tells it.
class PictureAnnotations {
public:
    explicit PictureAnnotations(Com& com) : com_(com) {}
    ~PictureAnnotations() { clear(); }
    PictureAnnotations(const PictureAnnotations&) = delete;
    PictureAnnotations& operator=(const PictureAnnotations&) = delete;

    void describe(HWND picture, std::wstring name, std::wstring description);
    // Annotates the pictures described since it last did. True when there were any.
    bool apply();
    // Removes every annotation, before the windows go.
    void clear();

private:
    struct Annotation {
        HWND picture;
        std::wstring name;
        std::wstring description;
    };
    Com& com_;
    Microsoft::WRL::ComPtr<IAccPropServices> services_;
    std::vector<Annotation> pending_;
    std::vector<HWND> annotated_;
};

// How tools read a window of the program's own control classes.
enum class ControlRole { Label, Button, CheckBox };

// The accessible objects of the windows that show no text of their own to be read
// by (the game window, whose caption "Form1" is not drawn, and the panel), and of
// the program's own labels and buttons: each is the system's standard object with
// the name given here, or for a control its caption with its role, state and
// action as the system's own controls give them, handed out for WM_GETOBJECT. The game window also
// has a child element whose name is the last thing announced, raised as a live region's change when
// it is said. The accessibility library, COM and its strings' library are loaded only when a tool
// first asks: the program imports none of them.
class AccessibleWindows {
public:
    // The child id of the element that carries the announcement.
    static constexpr LONG kAnnouncement = -1000;

    explicit AccessibleWindows(Com& com) : com_(com) {}
    ~AccessibleWindows();
    AccessibleWindows(const AccessibleWindows&) = delete;
    AccessibleWindows& operator=(const AccessibleWindows&) = delete;

    void name(HWND window, std::wstring name);
    // Has tools read a window of the program's own classes as a label, a push button
    // or a check box, named by its caption.
    void role(HWND window, ControlRole role);
    // WM_GETOBJECT's answer for a named window; 0 for any other window or object,
    // which is then DefWindowProc's to answer.
    LRESULT object(HWND window, WPARAM flags, LPARAM objectId);
    // Has tools read `text` now from the element kAnnouncement of `window`.
    void announce(HWND window, std::wstring text);

private:
    bool load();

    Com& com_;
    HMODULE library_ = nullptr; // oleacc
    HMODULE strings_ = nullptr; // oleaut32, whose strings the objects hand out
    bool failed_ = false;
    HRESULT(WINAPI* createStandard_)(HWND, LONG, REFIID, void**) = nullptr;
    LRESULT(WINAPI* resultFrom_)(REFIID, WPARAM, IUnknown*) = nullptr;
    BSTR(WINAPI* allocString_)(const OLECHAR*, UINT) = nullptr;
    std::map<HWND, std::wstring> names_;
    std::map<HWND, ControlRole> roles_;
    HWND announcer_ = nullptr;
    std::wstring announcement_;
};

} // namespace cinco::win32
