// The wedge figure's search for a free place weighs a row of places at once:
// each line and text near rules out a stretch of a row. On drawings of
// lines at every slope (level, upright, slanted, a line of no length, lines
// whose ends lie on a row's edge) and texts, the place it finds free of
// lines and texts is the one that weighing each place alone finds: the
// cheapest on the grid of five through the place asked for whose ink,
// grown by an eighth of the size, no line runs through and that, lengthened
// by half a character, covers no text, its leader clear where one of the
// first hundred such places has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "common/drawing_file.h"
#include "common/label_review.h"
#include "support/scratch_folder.h"
#include "wedgecalc/kusabi_label_spot.h"

namespace {

using FigureLabelSpot = ScratchFolder;

struct Drawn {
    std::vector<PzkSegment> lines, ahead;
    std::vector<PzkBox> texts;
};

// The place found by weighing each place of the grid alone, cheapest first:
// of the first hundred free places, the first whose leader (where it needs
// one: a text height or more from its mark) is clear (figure_leader_is_clear),
// else the first whose leader lies along no line and runs through no text
// but one over its mark, else the first whose leader runs through no text,
// else the first. The request names nothing, so that it reads as naming
// nothing else anywhere.
bool place_by_place(const LabelRequest &r, const LabelReach &reach, const FigureAhead &ahead, const Drawn &d,
                    LabelSpot *spot) {
    const int size = r.h;
    const PzkBox b0 = pzk_text_box(r.text, 0, 0, size, size, 0);
    const PzkBox bound = {std::max({0, reach.within.x0, r.mark_x - reach.reach}),
                          std::max({0, reach.within.y0, r.mark_y - reach.reach}),
                          std::min({4500, reach.within.x1, r.mark_x + reach.reach}),
                          std::min({3000, reach.within.y1, r.mark_y + reach.reach})};
    std::vector<LabelPlace> places = label_places_near(b0, r.x, r.y, r.mark_x, r.mark_y, reach.reach, 5, bound);
    LabelPlace p;
    int best = 4;
    for (int weighed = 0; weighed < 100 && next_label_place(&places, &p);) {
        const PzkBox b = pzk_text_box(r.text, p.x, p.y, size, size, 0);
        const PzkBox grown = pzk_box_grown(b, size / 8), apart = pzk_box_lengthened(b, 0, size / 2);
        bool free = true;
        for (const std::vector<PzkSegment> *set : {&d.lines, &d.ahead}) {
            for (const PzkSegment &l : *set) free = free && !pzk_line_crosses(grown, l.x1, l.y1, l.x2, l.y2);
        }
        for (const PzkBox &t : d.texts) free = free && !pzk_boxes_cover(apart, t);
        if (!free) continue;
        weighed++;
        int rank = 0;
        if (label_needs_leader(b, 0, size, r.mark_x, r.mark_y) && !figure_leader_is_clear(r, b, ahead)) {
            const PzkSegment leader = leader_to_label(b, 0, r.mark_x, r.mark_y);
            rank = 1;
            for (const std::vector<PzkSegment> *set : {&d.lines, &d.ahead}) {
                for (const PzkSegment &l : *set) rank = std::max(rank, leader_lies_along(leader, l, size) ? 2 : 1);
            }
            for (const PzkBox &t : d.texts) {
                if (!pzk_point_inside(t, leader.x1, leader.y1) && pzk_line_crosses(t, leader.x1, leader.y1, leader.x2, leader.y2)) {
                    rank = 3;
                }
            }
        }
        if (rank < best) {
            best = rank;
            *spot = LabelSpot{p.x, p.y, true};
        }
        if (rank == 0) return true;
    }
    return best < 4;
}

TEST_F(FigureLabelSpot, RowsOfPlacesFindWhatEachPlaceAloneFinds) {
    std::mt19937 random(7);
    auto near = [&](int centre, int spread) {
        return centre + std::uniform_int_distribution<int>(-spread, spread)(random);
    };
    for (int trial = 0; trial < 40; trial++) {
        SCOPED_TRACE(trial);
        FILE *f = begin_drawing("T.PZK", PZK_WEDGE_FIGURE);
        keep_drawing_lines(f);
        Drawn d;
        // Lines through the search about (1000, 1000): level and upright ones
        // on the grid's own rows and columns, slanted ones, and a point.
        for (int k = 0; k < 25; k++) {
            PzkSegment l{near(1000, 400), near(1000, 400), 0, 0};
            switch (k % 5) {
                case 0: l.x2 = near(1000, 400), l.y2 = l.y1; break;
                case 1: l.x2 = l.x1, l.y2 = near(1000, 400); break;
                case 2: l.x2 = l.x1, l.y2 = l.y1; break;
                default: l.x2 = near(1000, 400), l.y2 = near(1000, 400); break;
            }
            if (k % 3 == 0) {
                d.ahead.push_back(l);
            } else {
                pzk_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
                d.lines.push_back(l);
            }
        }
        for (int k = 0; k < 6; k++) {
            const int x = near(1000, 400), y = near(1000, 400);
            pzk_text(f, x, y, 50, 50, 0, "9.99");
            d.texts.push_back(pzk_text_box("9.99", x, y, 50, 50, 0));
        }
        // What pzk_text moved to stay clear is what the drawing holds.
        d.texts.clear();
        for (const PzkTextInk &t : drawing_labels.texts) d.texts.push_back(t.box);
        d.lines.clear();
        for (const PzkStroke &s : drawing_labels.strokes) d.lines.push_back({s.x1, s.y1, s.x2, s.y2});
        FigureAhead ahead;
        ahead.lines = d.ahead;
        index_figure_ahead(&ahead, 4500, 3000);
        LabelRequest r = label_request("q=10.000kN/m\\U2", near(900, 50), near(1000, 50), 50, 50, 0);
        label_mark(r, r.x + 112, r.y);
        LabelReach reach;
        reach.within = {0, 0, 4500, 3000};
        reach.reach = 400;
        LabelSpot rows, alone;
        const bool by_rows = find_figure_label_spot(r, reach, ahead, 4500, 3000, &rows, false);
        const bool by_place = place_by_place(r, reach, ahead, d, &alone);
        EXPECT_EQ(by_rows, by_place);
        if (by_rows && by_place) {
            EXPECT_EQ(rows.x, alone.x);
            EXPECT_EQ(rows.y, alone.y);
        }
        end_drawing(f);
    }
}

}  // namespace
