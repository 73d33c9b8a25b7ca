// accessibility.h: what assistive tools read beyond what Windows knows of its own controls: the
// window's name, the pictures' names and descriptions, the score said after an answer.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <string>
#include <vector>

namespace cinco::win32 {

// Annotates picture windows through the system's accessibility proxies: a
// graphic, named and described in words. Where the system offers no annotation
// service, tools read the window's text, which is the picture's name.
class PictureAnnotations {
public:
    PictureAnnotations() = default;
    ~PictureAnnotations() { clear(); }
    PictureAnnotations(const PictureAnnotations&) = delete;
    PictureAnnotations& operator=(const PictureAnnotations&) = delete;

    void describe(HWND picture, const std::wstring& name, const std::wstring& description);
    // Removes every annotation, before the windows go.
    void clear();

private:
    Microsoft::WRL::ComPtr<IAccPropServices> services_;
    std::vector<HWND> annotated_;
};

// The game window's accessible object: the system's standard one, read by the game's
// name rather than by its caption "Form1", which is not drawn, with a child element
// whose name is the last thing announced, raised as a live region's change when it is
// said. Handed out for WM_GETOBJECT.
class WindowAccessible {
public:
    // The child id of the element that carries the announcement.
    static constexpr LONG kAnnouncement = -1000;

    WindowAccessible(HWND window, std::wstring name) : window_(window), name_(std::move(name)) {}

    // WM_GETOBJECT's answer; 0 for an object other than the window's own, which is
    // then DefWindowProc's to answer.
    LRESULT object(WPARAM flags, LPARAM objectId) const;
    // Has tools read `text` now from the element kAnnouncement.
    void announce(std::wstring text);

private:
    HWND window_;
    std::wstring name_;
    std::wstring announcement_;
};

} // namespace cinco::win32
