// phone.cpp: the small screen's grid, checked against the window's description.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "phone.h"

#include "form.h"
#include "wiring.h"

#include <algorithm>

namespace cinco::phone {

// Panel1 and lbl_debug have no row in kCells, so callers must expect null for them.
const Cell* find(std::string_view control) {
    for (const Cell& c : kCells)
        if (c.control == control)
            return &c;
    return nullptr;
}

// Checks both ways, window to cells and then cells to window, and collects every fault instead of
// stopping at the first.
std::vector<std::string> faults(std::span<const Cell> cells) {
    std::vector<std::string> out;
    const auto fault = [&out](std::string_view control, std::string_view what) {
        out.push_back(std::string(control) + ": " + std::string(what));
    };
    for (const form::Control& c : form::kControls) {
        // Counting, rather than finding, is what exposes duplicates; three cells for one control
        // still give a single line.
        const auto count = std::count_if(cells.begin(), cells.end(),
                                         [&c](const Cell& cell) { return cell.control == c.name; });
        const bool wanted = c.kind != form::Kind::Panel && c.name != kNeverShown;
        if (wanted && count != 1)
            fault(c.name, count == 0 ? "no cell" : "more than one cell");
        if (!wanted && count != 0)
            fault(c.name, "a cell for a control that takes none");
    }
    for (const Cell& cell : cells) {
        const form::Control* c = form::find(cell.control);
        if (!c) {
            fault(cell.control, "not a control of the window");
            // The checks below read the control through `c`, so an unknown name stops here.
            continue;
        }
        // Column 5 with span 1 just fits, as 5 + 1 = 6; span 2 would not.
        if (cell.column < 0 || cell.span < 1 || cell.column + cell.span > kColumns)
            fault(cell.control, "out of the grid");
        // An answer is a control wired to a handler of the rules.
        const Wire* wire = findWire(c->name);
        // Comparing the two truths catches a mismatch in either direction, and the message tells
        // which.
        if ((cell.row == Row::Answers) != (wire && wire->handler))
            fault(cell.control, cell.row == Row::Answers ? "an answer that takes no click"
                                                         : "an answer outside the answers");
        if (cell.row == Row::Answers && cell.span != kAnswerSpan)
            fault(cell.control, "an answer of another width");
    }
    return out;
}

} // namespace cinco::phone
