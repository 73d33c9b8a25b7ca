// form_geometry.cpp: prints where every control of the window sits, for scripts that click on it.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"

#include <cstdio>

// One line a control: name, then left, top, width and height in the window's own
// coordinates. The window itself comes first.
int main() {
    using namespace cinco::form;
    std::printf("%.*s 0 0 %d %d\n", int(kName.size()), kName.data(), kWidth, kHeight);
    for (const Control& c : kControls) {
        const Rect r = windowRect(c);
        std::printf("%.*s %d %d %d %d\n", int(c.name.size()), c.name.data(), r.left, r.top, r.width,
                    r.height);
    }
    return 0;
}
