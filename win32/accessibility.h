// accessibility.h: what assistive tools read of a picture: its name, its role and its description.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "com.h"

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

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

} // namespace cinco::win32
