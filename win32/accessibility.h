// accessibility.h: what assistive tools read of a picture: its name, its role and its description.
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
    PictureAnnotations();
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

} // namespace cinco::win32
