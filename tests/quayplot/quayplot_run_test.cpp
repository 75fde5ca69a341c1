// quayplot run as the front end runs it, in a scratch folder: the report and
// one drawing per caisson, cellular block and L-shaped block, byte for byte
// against drawings checked once by eye (also of the footing and toe variants
// the views name no footing for), the bundled examples, the inclined front
// wall's thickness square to its drawn face, the stops on counts the views
// cannot draw and on counterforts past the block's end, the block without
// counterforts, the chains of blocks without footing spanning the drawn body,
// and the removal of an earlier run's report and drawings.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

std::string fixture(const std::string &name) { return std::string(FIXTURE_DIR) + "/quayplot/" + name; }

std::string golden(const std::string &folder, const std::string &drawing) {
    return read_bytes(fixture("golden/" + folder + "/" + drawing));
}

const char *const kBlockWallName = "BLOCKWALL1 ブロック式岸壁(-6m) Ｌ型ブロック天端";

// The report: title, run stamp, figure title, one placement line a drawing,
// nothing else (no end line).
void expect_report(const std::string &data_name, const std::vector<std::string> &drawings) {
    std::vector<std::string> lines = read_utf8_lines("VOKKESON.PDT");
    ASSERT_EQ(lines.size(), 3 + drawings.size());
    EXPECT_EQ(lines[0], "寸法図");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("( {0,3}[0-9]{1,4}){6} {8}.*"))) << lines[1];
    EXPECT_EQ(lines[1].substr(32), data_name);
    EXPECT_EQ(lines[2], "$N0 寸法図");
    for (size_t k = 0; k < drawings.size(); k++) EXPECT_EQ(lines[3 + k], "$1" + std::string(18, ' ') + drawings[k]);
}

void expect_status(const char *status) {
    std::vector<std::string> flag = read_crlf_lines("mode.flg");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0], status);
}

class QuayplotRun : public ScratchFolder {
protected:
    // Runs quayplot on a fixture of three blocks: a normal end, the report
    // placing the three drawings, each equal to its golden file.
    void expect_three_checked_drawings(const char *fixture_name) {
        copy_folder_files(fixture(fixture_name));
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        expect_status("0");
        expect_report(kBlockWallName, {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK"});
        for (const char *name : {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(pzk_is_valid(name));
            EXPECT_TRUE(read_bytes(name) == golden(fixture_name, name));
        }
    }
};

TEST_F(QuayplotRun, EveryBlockKindDrawsItsCheckedDrawing) {
    // Slot A caisson (subtype 1, 2 cells across, 3 along), B cellular block
    // (subtype 6), C L-shaped block (subtype 1, 2 counterforts).
    expect_three_checked_drawings("quay-blocks");
}

TEST_F(QuayplotRun, FootingAndToeVariantsWithoutFootingDrawTheirCheckedDrawings) {
    // Slot A caisson of subtype 0, B cellular block of subtype 8, both
    // without footings; C L-shaped block of subtype 5 with a toe whose top
    // rises straight to the front wall, its length in the section's lower
    // chain.
    expect_three_checked_drawings("other-subtypes");
}

// A dimension chain as drawn: its line from `from` to `to` (page x of a
// horizontal chain, page y of a vertical one) and the sum of its labels.
struct DrawnChain {
    bool vertical;
    int from, to;
    double label_sum;
    int line;  // file line of its chain line
};

// One view as drawn: the page box of its outline and the chains after its title.
struct DrawnView {
    int min_x, max_x, min_y, max_y;
    std::vector<DrawnChain> chains;
};

// Where a chain is placed: its two end ticks across the line, then the line
// from one tick to the other.
bool starts_chain(const PzkCommand &a, const PzkCommand &b, const PzkCommand &c, bool *vertical) {
    if (a.kind != 'L' || b.kind != 'L' || c.kind != 'L') return false;
    const std::vector<int> &t = a.fields, &u = b.fields, &l = c.fields;
    // Horizontal: ticks plumb at the line's ends, the same span, the line level between.
    if (t[0] == t[2] && u[0] == u[2] && t[1] == u[1] && t[3] == u[3] && l[1] == l[3] && l[0] == t[0] &&
        l[2] == u[0] && (l[1] - t[1]) * (l[1] - t[3]) < 0) {
        *vertical = false;
        return true;
    }
    if (t[1] == t[3] && u[1] == u[3] && t[0] == u[0] && t[2] == u[2] && l[0] == l[2] && l[1] == t[1] &&
        l[3] == u[1] && (l[0] - t[0]) * (l[0] - t[2]) < 0) {
        *vertical = true;
        return true;
    }
    return false;
}

// The three views of a dimension drawing (section, side view, plan): the
// outline is every line of weight 2 before the first view title, parted
// into the three views where their boxes stand apart on the page (the plan
// lowest, the section left of the side view); the chains of a view are the
// ones after its title.
std::vector<DrawnView> read_drawn_views(const PzkDrawing &d) {
    std::vector<size_t> titles;
    for (size_t k = 0; k < d.commands.size(); k++) {
        const PzkCommand &c = d.commands[k];
        if (c.kind == 'K' && (c.text == sj("断  面  図") || c.text == sj("側  面  図") || c.text == sj("平  面  図"))) {
            titles.push_back(k);
        }
    }
    if (titles.size() != 3) return {};
    // Boxes of the outline lines, merged while two of them overlap.
    std::vector<DrawnView> boxes;
    for (size_t k = 0; k < titles[0]; k++) {
        const PzkCommand &c = d.commands[k];
        if (c.kind != 'L' || c.fields[5] != 2) continue;
        const std::vector<int> &f = c.fields;
        boxes.push_back({std::min(f[0], f[2]), std::max(f[0], f[2]), std::min(f[1], f[3]), std::max(f[1], f[3]), {}});
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; i++) {
            for (size_t j = i + 1; j < boxes.size() && !merged; j++) {
                DrawnView &a = boxes[i];
                const DrawnView &b = boxes[j];
                if (a.max_x < b.min_x || b.max_x < a.min_x || a.max_y < b.min_y || b.max_y < a.min_y) continue;
                a = {std::min(a.min_x, b.min_x), std::max(a.max_x, b.max_x), std::min(a.min_y, b.min_y),
                     std::max(a.max_y, b.max_y), {}};
                boxes.erase(boxes.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }
    if (boxes.size() != 3) return {};
    std::sort(boxes.begin(), boxes.end(), [](const DrawnView &a, const DrawnView &b) {
        return a.max_y != b.max_y ? a.max_y < b.max_y : a.min_x < b.min_x;
    });
    if (boxes[0].max_y != boxes[1].max_y) return {};  // section and side view stand on one base line
    for (int v = 0; v < 3; v++) {
        size_t end = v < 2 ? titles[v + 1] : d.commands.size();
        for (size_t k = titles[v] + 1; k < end; k++) {
            const PzkCommand &c = d.commands[k];
            bool vertical = false;
            if (k + 2 < end && starts_chain(c, d.commands[k + 1], d.commands[k + 2], &vertical)) {
                const std::vector<int> &l = d.commands[k + 2].fields;
                boxes[v].chains.push_back(
                    {vertical, vertical ? l[1] : l[0], vertical ? l[3] : l[2], 0.0, d.commands[k + 2].line});
                k += 2;
            } else if (c.kind == 'K' && !boxes[v].chains.empty()) {
                boxes[v].chains.back().label_sum += std::stod(c.text);
            }
        }
    }
    return boxes;
}

TEST_F(QuayplotRun, ChainsOfBlocksWithoutFootingSpanTheDrawnBody) {
    // The caisson (slot A) and the cellular block (slot B) of quay-blocks,
    // their sections stored as the body alone, with footing variants that
    // have no footing; their footing widths (0.8 and 0.5 m) stay in the file.
    // Up to variant 4 the body stands the footing's width from the origin
    // (x0 -0.8 and -0.5 in the fixture), from variant 5 on at the origin, so
    // there the origin moves to the body's front face, x 0.0 for both.
    // Every chain of every view runs from one side of the drawn body to the
    // other (page units, within the one unit that the cut toward zero of two
    // sums may differ by), and its labels add up to the body's size: section
    // wb[0] across and wh[0] high, side view wl[0] along and wh[0] high, plan
    // wb[0] across and wl[0] along. A caisson's drawing has 12 chains, a
    // cellular block's 11 (no whole height beside the side view).
    const struct {
        const char *drawing;
        int subtype_line;
        double width, height, length;
        size_t chains;
    } blocks[] = {
        {"M_KZM00.PZK", 4, 8.0, 9.0, 12.0, 12},
        {"M_KZM01.PZK", 67, 5.0, 3.0, 5.0, 11},
    };
    const struct {
        const char *subtype;
        bool body_at_origin;
    } variants[] = {{"0", false}, {"-1", false}, {"8", true}};
    for (const auto &variant : variants) {
        const char *subtype = variant.subtype;
        copy_folder_files(fixture("no-footing"));
        for (const auto &b : blocks) {
            set_input_line("vokblk.cal", b.subtype_line, subtype);
            if (variant.body_at_origin) set_input_line("vokblk.cal", b.subtype_line + 3, "0.0");
        }
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        for (const auto &b : blocks) {
            SCOPED_TRACE(std::string(b.drawing) + ", subtype " + subtype);
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(b.drawing, &d));
            std::vector<DrawnView> views = read_drawn_views(d);
            ASSERT_EQ(views.size(), 3u);
            EXPECT_EQ(views[0].chains.size() + views[1].chains.size() + views[2].chains.size(), b.chains);
            const double across[3] = {b.width, b.length, b.width};
            const double up[3] = {b.height, b.height, b.length};
            for (int v = 0; v < 3; v++) {
                const DrawnView &view = views[static_cast<size_t>(v)];
                int horizontal = 0, vertical = 0;
                for (const DrawnChain &c : view.chains) {
                    SCOPED_TRACE("view " + std::to_string(v) + ", chain line at file line " + std::to_string(c.line));
                    (c.vertical ? vertical : horizontal)++;
                    // A vertical chain runs up from the view's bottom.
                    EXPECT_NEAR(c.from, c.vertical ? view.max_y : view.min_x, 1);
                    EXPECT_NEAR(c.to, c.vertical ? view.min_y : view.max_x, 1);
                    EXPECT_NEAR(c.label_sum, c.vertical ? up[v] : across[v], 1e-9);
                }
                EXPECT_GE(horizontal, 1) << "view " << v;
                EXPECT_GE(vertical, 1) << "view " << v;
            }
        }
    }
}

TEST_F(QuayplotRun, InclinedFrontWallDrawsItsCheckedDrawing) {
    copy_folder_files(fixture("lblock-inclined"));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_status("0");
    expect_report(kBlockWallName, {"M_KZM00.PZK"});
    EXPECT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    EXPECT_TRUE(read_bytes("M_KZM00.PZK") == golden("lblock-inclined", "M_KZM00.PZK"));
}

TEST_F(QuayplotRun, DrawingPageHeadAndViewPlacement) {
    // The inclined block: section 3.0 x 2.5 m, side view 5.0 x 2.5 m, plan
    // 3.0 x 5.0 m. Scale: 2700 / (3.0 + 5.0) = 337.5 against 3800 / (2.5 +
    // 5.0) = 506.7, so 337.5. Section origin (400, 1000 + 843 + 300 = 2143),
    // side view at x 400 + 1012 + 500 = 1912, plan at y 2143 + 300 + 1687 +
    // 300 = 4430. Titles 80 high at origin + width / 2 - 200 and 350 (400
    // for the plan) below: section x 400 + 506 - 200 = 706, side view
    // 1912 + 843 - 200 = 2555, plan 706.
    copy_folder_files(fixture("lblock-inclined"));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::vector<std::string> lines = read_utf8_lines("M_KZM00.PZK");
    ASSERT_GT(lines.size(), 10u);
    const std::vector<std::string> head = {
        "M_KZM00.PZK",
        "46  65",
        "L  100  300 4000  300 0 3",
        "L 4000  300 4000 6200 0 3",
        "L 4000 6200  100 6200 0 3",
        "L  100 6200  100  300 0 3",
        "L  100  500 4000  500 0 3",
        "K  300  450  100  100    0 2",
        "《 Ｌ型ブロック各部の寸法 》〈 Ｌ型ブロック前壁傾斜 〉",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), head);
    EXPECT_TRUE(has_line(lines, "K  706 2493   80   80    0 2"));
    EXPECT_TRUE(has_line(lines, "K 2555 2493   80   80    0 2"));
    EXPECT_TRUE(has_line(lines, "K  706 4830   80   80    0 2"));
    // The section's base line: P0 (0, 0) to P1 ... and P8 (3.0, 0) back to
    // P0 at y 2143: from x 400 + 1012 = 1412.
    EXPECT_TRUE(has_line(lines, "L 1412 2143  400 2143 0 2"));
    // The wall thickness and the haunch square to the drawn face, P1 (0,
    // 1.0) to P2 (0.3, 2.5): theta = atan(0.3 / 1.5) = 11.310 deg, sin =
    // 0.2 / sqrt(1.04) = 0.196116, cos = 1 / sqrt(1.04) = 0.980581; text
    // angle 360 - 11 = 349.
    // M = (0.15, 1.75) at (400 + trunc(50.6), 2143 - trunc(590.6)) = (450,
    // 1553); E = M + 0.45 (cos, -sin) = (0.591261, 1.661748) at (400 +
    // trunc(199.55), 2143 - trunc(560.84)) = (599, 1583). Label "0.45", lw =
    // trunc(4 x 50 x 0.5) = 100, about the middle (524.5, 1568): x =
    // trunc(524.5 + 10 x 0.196116 - 50 x 0.980581) = trunc(477.43) = 477, y =
    // trunc(1568 - 10 x 0.980581 - 50 x 0.196116) = trunc(1548.39) = 1548.
    // F = E + 0.15 (cos, -sin) = (0.738348, 1.632331) at (400 +
    // trunc(249.19), 2143 - trunc(550.91)) = (649, 1593), the haunch a thin
    // line from E. Label "0.15", lw 100: the arrow comes in from (649 +
    // trunc(145 x 0.980581), 1593 + trunc(145 x 0.196116)) = (791, 1621),
    // its text at (trunc(40 x 0.980581 + 10 x 0.196116 + 649), trunc(40 x
    // 0.196116 + 1593 - 10 x 0.980581)) = (trunc(690.18), trunc(1591.04)) =
    // (690, 1591).
    EXPECT_TRUE(has_line(lines, "Y  450 1553  599 1583 35 20 2"));
    EXPECT_TRUE(has_line(lines, "K  477 1548   50   50  349 2"));
    EXPECT_TRUE(has_line(lines, "L  599 1583  649 1593 0 1"));
    EXPECT_TRUE(has_line(lines, "Y  791 1621  649 1593 35 20 1"));
    EXPECT_TRUE(has_line(lines, "K  690 1591   50   50  349 2"));
}

// The dimensions of an L-shaped block with an inclined front wall, and the
// 17 section points the block file stores for it, built as the weight
// calculation builds its outline: the face vertical from the foot (0, 0) up
// to wh[2], then leaning back by a = atan(wb[2] / (wh[0] - wh[2])) to its
// top (wb[2], wh[0]); the wall wb[1] thick square to the face.
struct InclinedWall {
    const char *what;
    double wh[4], wb[4], ws0;
};

// Writes the block into slot A of the lblock-inclined folder (origin (0,
// 0.5); its lines 15, 16 and 18 the heights, widths and haunches, 35 to 42
// the stored x, 43 to 50 the stored y).
void write_inclined_wall(const InclinedWall &w) {
    const double a = std::atan2(w.wb[2], w.wh[0] - w.wh[2]);
    const double ux = std::sin(a), uy = std::cos(a);   // up the face
    const double vx = std::cos(a), vy = -std::sin(a);  // square to it, into the wall
    const double t = std::tan(a);
    double X[17], Y[17];
    X[0] = 0.0, Y[0] = 0.0;
    X[1] = 0.0, Y[1] = w.wh[2];
    X[2] = w.wb[2], Y[2] = w.wh[0];
    X[3] = X[2] + w.wb[1] * vx, Y[3] = Y[2] + w.wb[1] * vy;
    X[4] = X[2] + (w.wb[1] + w.ws0) * vx, Y[4] = Y[2] + (w.wb[1] + w.ws0) * vy;
    X[5] = w.wb[0], Y[5] = Y[4];
    X[6] = w.wb[0], Y[6] = w.wh[1] + w.ws0;
    X[7] = w.wb[0], Y[7] = w.wh[1];
    X[8] = w.wb[0], Y[8] = 0.0;
    X[9] = X[3] - t * (Y[3] - Y[6]), Y[9] = Y[6];
    X[10] = X[4] - t * (Y[4] - Y[7]), Y[10] = Y[7];
    X[11] = X[3] - t * (Y[3] - Y[7]), Y[11] = Y[7];
    X[12] = X[4] - t * (Y[4] - Y[6]), Y[12] = Y[6];
    X[13] = X[2] - w.wb[1] * t * ux, Y[13] = Y[2] - w.wb[1] * t * uy;
    X[14] = X[3] - w.ws0 * t * ux, Y[14] = Y[3] - w.ws0 * t * uy;
    X[15] = X[5] - w.wb[3], Y[15] = Y[5];
    X[16] = X[5], Y[16] = Y[5] - w.wh[3];
    auto four = [](const double *v) {
        char text[128];
        snprintf(text, sizeof text, "%.10g,%.10g,%.10g,%.10g", v[0], v[1], v[2], v[3]);
        return std::string(text);
    };
    set_input_line("vokblk.cal", 15, four(w.wh));
    set_input_line("vokblk.cal", 16, four(w.wb));
    const double ws[4] = {w.ws0, 0.0, 0.0, 0.0};
    set_input_line("vokblk.cal", 18, four(ws));
    for (int axis = 0; axis < 2; axis++) {
        for (int row = 0; row < 8; row++) {
            std::string text;
            for (int k = 10 * row; k < 10 * row + (row < 7 ? 10 : 4); k++) {
                double v = k < 17 ? (axis == 0 ? X[k] : Y[k] + 0.5) : 0.0;
                char number[32];
                snprintf(number, sizeof number, "%s%.10g", k > 10 * row ? "," : "", v);
                text += number;
            }
            set_input_line("vokblk.cal", 35 + 8 * axis + row, text);
        }
    }
}

TEST_F(QuayplotRun, ThicknessOfAnInclinedFrontWallStandsSquareToItsDrawnFace) {
    const InclinedWall walls[] = {
        // The face leans 0.3 over 1.5 (11.3 deg) above a vertical part of 1.0 m
        // high; 0.3 over the height above the slab, 2.1 m, would be 8.1 deg.
        {"lblock-inclined", {2.5, 0.4, 1.0, 0.3}, {3.0, 0.45, 0.3, 0.4}, 0.15},
        // 0.7 over 2.0 (19.3 deg) against 0.7 over 2.7 above the slab (14.5).
        {"steeper, vertical part of 1.2 m", {3.2, 0.5, 1.2, 0.3}, {3.5, 0.5, 0.7, 0.4}, 0.15},
        // The vertical part reaching only the slab top: the two leans agree.
        {"vertical part at the slab top", {2.5, 0.4, 0.4, 0.3}, {3.0, 0.45, 0.3, 0.4}, 0.15},
    };
    for (const InclinedWall &w : walls) {
        SCOPED_TRACE(w.what);
        copy_folder_files(fixture("lblock-inclined"));
        write_inclined_wall(w);
        // The layout notes tell a value's leader (a thin line too) from the
        // haunch line.
        setenv("PZK_LAYOUT_NOTES", "1", 1);
        EngineRun run = run_engine(ENGINE_PATH);
        unsetenv("PZK_LAYOUT_NOTES");
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        PzkDrawing d;
        ASSERT_TRUE(read_pzk("M_KZM00.PZK", &d));
        ASSERT_TRUE(d.noted);
        // The face P1 -> P2 on the page (y down), as a unit vector.
        const double run_x = w.wb[2], rise = w.wh[0] - w.wh[2], face = std::hypot(run_x, rise);
        const double fx = run_x / face, fy = -rise / face;
        // The thickness arrow (heads at both ends) and the haunch beyond it
        // (the thin line from its end) run square to the face: along it they
        // move by less than one drawing unit.
        int arrows = 0, haunches = 0;
        for (const PzkCommand &c : d.commands) {
            const std::vector<int> &f = c.fields;
            bool thickness = c.kind == 'Y' && f[6] == 2;
            bool haunch = c.kind == 'L' && f[5] == 1 && c.note.line_kind != 'R';
            if (!thickness && !haunch) continue;
            (thickness ? arrows : haunches)++;
            double along = (f[2] - f[0]) * fx + (f[3] - f[1]) * fy;
            EXPECT_LE(std::fabs(along), 1.0) << "file line " << c.line;
            // Square to the face, into the wall: to the right on the page.
            EXPECT_GT(f[2] - f[0], 0) << "file line " << c.line;
        }
        EXPECT_EQ(arrows, 1);
        EXPECT_EQ(haunches, 1);
    }
}

TEST_F(QuayplotRun, InclinedDimensionsOfAVerticalFaceLieLevel) {
    // wb[2] = 0: the stored face P1 (0, 1.0) to P2 (0, 2.5) is vertical, theta
    // = 0, text angle 360. Frame as above (section 3.0 x 2.5 m from (400,
    // 2143), scale 337.5). M = (0, 1.75) at (400, 2143 - trunc(590.6)) =
    // (400, 1553); E = (0.45, 1.75) at (400 + trunc(151.9), 1553) = (551,
    // 1553); label "0.45" (lw 100) about (475.5, 1553): x = trunc(475.5 -
    // 50) = 425, y = 1553 - 10 = 1543. F = (0.6, 1.75) at (400 +
    // trunc(202.5), 1553) = (602, 1553); the haunch arrow from 602 + 145 =
    // 747, its label at (602 + 40, 1553 - 10) = (642, 1543).
    copy_folder_files(fixture("lblock-inclined"));
    write_inclined_wall({"vertical face", {2.5, 0.4, 1.0, 0.3}, {3.0, 0.45, 0.0, 0.4}, 0.15});
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    std::vector<std::string> lines = read_utf8_lines("M_KZM00.PZK");
    EXPECT_TRUE(has_line(lines, "Y  400 1553  551 1553 35 20 2"));
    EXPECT_TRUE(has_line(lines, "K  425 1543   50   50  360 2"));
    EXPECT_TRUE(has_line(lines, "L  551 1553  602 1553 0 1"));
    EXPECT_TRUE(has_line(lines, "Y  747 1553  602 1553 35 20 1"));
    EXPECT_TRUE(has_line(lines, "K  642 1543   50   50  360 2"));
}

TEST_F(QuayplotRun, InclinedFrontWallWithoutCounterfortDrawsNoDiagonal) {
    // n = 0: the side view is the block's rectangle with the slab top, the
    // back top edge of the front wall and the haunch line running its whole
    // length (x 1912 to 1912 + trunc(5.0 x 337.5) = 3599): the top edge at
    // the level of P3, 2.4117 m, y 2143 - trunc(813.9) = 1330; the haunch at
    // 0.55 m, y 2143 - trunc(185.6) = 1958. No line crosses the view.
    copy_folder_files(fixture("lblock-inclined"));
    set_input_line("vokblk.cal", 13, "0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    ASSERT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_KZM00.PZK", &d));
    bool level_line = false, haunch_line = false;
    for (const PzkCommand &c : pzk_commands(d, 'L')) {
        const std::vector<int> &f = c.fields;
        if (f == std::vector<int>{1912, 1330, 3599, 1330, 0, 2}) level_line = true;
        if (f == std::vector<int>{1912, 1958, 3599, 1958, 0, 2}) haunch_line = true;
        // Side view lines (right of x 1912, above the plan): level or plumb,
        // but for the 35-unit arrowhead strokes of the chains.
        bool in_side = f[0] >= 1900 && f[2] >= 1900 && f[1] < 2600 && f[3] < 2600;
        bool slanted = f[0] != f[2] && f[1] != f[3];
        if (in_side && slanted) {
            EXPECT_LE(std::abs(f[2] - f[0]), 35) << "line at file line " << c.line;
        }
    }
    EXPECT_TRUE(level_line);
    EXPECT_TRUE(haunch_line);
}

TEST_F(QuayplotRun, LBlockWithoutCounterfortDrawsItsHaunchLinesWhole) {
    // The L-shaped block of block-wall-lblock (subtype 4: base 3.0 m, height
    // 2.5 m, length 5.0 m) with n = 0: the same frame as above (scale 337.5,
    // side view from (1912, 2143), plan origin y 2143 + 300 + 1687 + 300 =
    // 4430, its top at 4430 - 1687 = 2743). The haunch along the front wall
    // runs the whole length: in the side view at 0.55 m, y 2143 - 185 = 1958,
    // in the plan at 0.5 + 0.15 = 0.65 m, x 400 + trunc(219.4) = 619. No line
    // is drawn back over the outline from their ends.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    set_input_line("vokblk.cal", 13, "0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    std::vector<std::string> lines = read_crlf_lines("M_KZM00.PZK");
    EXPECT_TRUE(has_line(lines, "L 1912 1958 3599 1958 0 2"));
    EXPECT_TRUE(has_line(lines, "L  619 2743  619 4430 0 2"));
    EXPECT_FALSE(has_line(lines, "L 3599 1958 3599 2143 0 2"));
    EXPECT_FALSE(has_line(lines, "L  619 4430  400 4430 0 2"));
}

TEST_F(QuayplotRun, BlocksWithoutFootingOrToeDropTheOuterWidthChainOfThePlan) {
    // The L-shaped block of block-wall-lblock has no toe (subtype 4): the
    // plan gets no toe chain, and its whole width 3.0 m stands 100 below the
    // plan with flip 1 instead of 210 below. Frame as above: scale 337.5,
    // plan origin (400, 4430). Line y 4530, end ticks 4515 to 4544, end x
    // 400 + trunc(3.0 x 337.5) = 1412; "3.000" (lw = 5 / 2 x 50 = 100) in
    // 1012 units: centred, (400 + 1412) / 2 - 50 = 856, above the line at
    // 4530 - 20 = 4510.
    {
        copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
        ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
        std::vector<std::string> lines = read_crlf_lines("M_KZM00.PZK");
        EXPECT_TRUE(has_line(lines, "L  400 4515  400 4544 0 2"));
        EXPECT_TRUE(has_line(lines, "L  400 4530 1412 4530 0 2"));
        EXPECT_TRUE(has_line(lines, "K  856 4510   50   50    0 2"));
        EXPECT_FALSE(has_line(lines, "L  400 4640 1412 4640 0 2"));
    }
    // The caisson of quay-blocks without footings (subtype 5), its section
    // the body alone (no-footing, its origin moved to the body's front face
    // at x 0.0, line 7): scale 3000 / (8.0 + 12.0) = 150 (the vertical budget
    // gives 3800 / (9.0 + 12.0) = 180.95); the plan is the body alone, 8.0 m
    // wide from x 200 to 200 + trunc(1200.0) = 1400. The plan's width chain
    // carries 0, 8.0, 0 and labels only "8.00" (lw = 4 / 2 x 50 = 100),
    // centred: (200 + 1400) / 2 - 100 / 2 = 750, 20 above its line 100 below the plan (the plan
    // title stands 400 below it); the chain over the footings, 210 below, is
    // not written.
    copy_folder_files(fixture("no-footing"));
    set_input_line("vokblk.cal", 4, "5");
    set_input_line("vokblk.cal", 7, "0.0");
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_KZM00.PZK", &d));
    int plan_bottom = -1;
    for (const PzkCommand &c : pzk_commands(d, 'K')) {
        if (c.text == sj("平  面  図")) plan_bottom = c.fields[1] - 400;
    }
    ASSERT_GT(plan_bottom, 0);
    bool chain_line = false, label = false;
    for (const PzkCommand &c : d.commands) {
        const std::vector<int> &f = c.fields;
        if (c.kind == 'L' && f == std::vector<int>{200, plan_bottom + 100, 1400, plan_bottom + 100, 0, 2}) {
            chain_line = true;
        }
        if (c.kind == 'L') {
            EXPECT_FALSE(f[1] == plan_bottom + 210 && f[3] == plan_bottom + 210) << c.line;
        }
        if (c.kind == 'K' && f[1] == plan_bottom + 80) {
            EXPECT_EQ(f[0], 750);
            EXPECT_EQ(c.text, "8.00");
            label = true;
        }
    }
    EXPECT_TRUE(chain_line);
    EXPECT_TRUE(label);
}

TEST_F(QuayplotRun, BundledExamples) {
    const struct {
        const char *folder;
        const char *data_name;
        std::vector<std::string> drawings;
    } examples[] = {
        {"caisson-quay", "CAISSON1 ケーソン式岸壁(-11m) 標準断面", {"M_KZM01.PZK"}},
        {"block-wall-lblock", kBlockWallName, {"M_KZM00.PZK"}},
        {"cellular-wave", "CELLULAR1 セルラーブロック式岸壁(-5.5m)", {"M_KZM01.PZK", "M_KZM02.PZK"}},
    };
    for (const auto &e : examples) {
        SCOPED_TRACE(e.folder);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + e.folder);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        expect_status("0");
        expect_report(e.data_name, e.drawings);
        for (const std::string &name : e.drawings) EXPECT_TRUE(pzk_is_valid(name)) << name;
        for (const char *name : {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK", "M_KZM03.PZK", "VOKKESON.PDT"}) {
            remove(name);
        }
    }
}

// Lines 13 and 14 are the counts across and along of slot A, 34 its outline
// count; the caisson of quay-blocks stores 10 outline points and 6 cell
// points for each of its 2 cells across, then zeros. An outline of no point
// stops the block file's reader already.
struct StopCase {
    const char *folder;
    int line;
    const char *text;
    const char *message;
    bool places_inside;  // the places past the cell points moved into the caisson
};

const StopCase kStops[] = {
    {"quay-blocks", 13, "0", "ブロック1 の横断方向の隔室数 = 0 （範囲 1～8）", false},
    {"quay-blocks", 13, "9", "ブロック1 の横断方向の隔室数 = 9 （範囲 0～8）", false},
    {"quay-blocks", 14, "0", "ブロック1 の法線方向の隔室数 = 0 （範囲 1～8）", false},
    {"quay-blocks", 34, "0", "ブロック1 の外形点数 = 0 （範囲 1～148）", false},
    // 137 outline points and 12 cell points would need 149 places of 148.
    {"quay-blocks", 34, "137", "ブロック1 の外形点数 = 137 （範囲 1～136）", true},
    {"lblock-inclined", 34, "0", "ブロック1 の外形点数 = 0 （範囲 1～74）", false},
};

TEST_F(QuayplotRun, CountsTheViewsCannotDrawStopTheRun) {
    for (const StopCase &c : kStops) {
        SCOPED_TRACE(std::string(c.folder) + " line " + std::to_string(c.line) + " = " + c.text);
        copy_folder_files(fixture(c.folder));
        set_input_line("vokblk.cal", c.line, c.text);
        // An outline of 137 points takes in the zeros after the cell points;
        // at y -5.0 (lines 52 to 63 hold the elevations of points 21 to 140)
        // they stand inside the caisson (-10.0 to -1.0), whose outline then
        // still agrees with its dimensions.
        for (int line = 52; c.places_inside && line <= 63; line++) {
            set_input_line("vokblk.cal", line, "-5.0,-5.0,-5.0,-5.0,-5.0,-5.0,-5.0,-5.0,-5.0,-5.0");
        }
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1);
        expect_status("-1");
        EXPECT_NE(run.messages.find("[error]"), std::string::npos) << run.messages;
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        // Every block is checked before the report is begun.
        EXPECT_FALSE(file_exists("VOKKESON.PDT"));
        EXPECT_FALSE(file_exists("M_KZM00.PZK"));
    }
}

TEST_F(QuayplotRun, AViewWithoutExtentStopsNamingTheBlock) {
    // One outline point: the cross-section has no width and no height, and
    // no scale can be taken from it. The caisson's dimensions make it a block
    // of no size, as the block file's reader asks of such an outline: no
    // height (line 15), no body, walls or footing (line 16), cells of no
    // width (line 19).
    copy_folder_files(fixture("quay-blocks"));
    set_input_line("vokblk.cal", 34, "1");
    set_input_line("vokblk.cal", 15, "0.0,0.5,0.6,0.0");
    set_input_line("vokblk.cal", 16, "0.0,0.0,0.0,0.0");
    set_input_line("vokblk.cal", 19, "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("M_KZM00.PZK: ブロック1〈ケーソン〉の断面図に大きさがありません。"), std::string::npos)
        << run.messages;
}

TEST_F(QuayplotRun, ARunWithoutBlocksToDrawRemovesTheEarlierReportAndDrawings) {
    copy_folder_files(fixture("quay-blocks"));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    ASSERT_TRUE(file_exists("M_KZM02.PZK"));

    // A new data set with one L-shaped block in slot A: the drawings of
    // slots B and C are gone, slot A's is this run's.
    write_bytes("vokblk.cal", read_bytes(fixture("lblock-inclined/vokblk.cal")));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    expect_report(kBlockWallName, {"M_KZM00.PZK"});
    EXPECT_TRUE(read_bytes("M_KZM00.PZK") == golden("lblock-inclined", "M_KZM00.PZK"));
    EXPECT_FALSE(file_exists("M_KZM01.PZK"));
    EXPECT_FALSE(file_exists("M_KZM02.PZK"));

    // A data set of a rectangular wall body only: a normal run that leaves
    // no report and no drawing behind.
    write_wall_input(WallInput());
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    expect_status("0");
    EXPECT_FALSE(file_exists("VOKKESON.PDT"));
    EXPECT_FALSE(file_exists("M_KZM00.PZK"));
}

TEST_F(QuayplotRun, AStoppedRunLeavesNoEarlierReportOrDrawing) {
    // After a full run, a stop while the block file is read and a stop on a
    // block the views cannot draw: neither leaves the earlier report or
    // drawings beside its status.
    const struct {
        const char *what;
        int line;
        const char *text;
        const char *message;
    } stops[] = {
        // Slot C: counterforts 0.35 m thick after clear distances 1.2 and
        // 2.9 m, haunches 0.2 m: they end at 1.2 + 0.35 + 2.9 + 0.35 + 0.2 =
        // 5.0 m, past a block length of 4.0 m.
        {"counterforts past the end", 143, "4.0,0.35,0.0,0.0",
         "ブロック3〈Ｌ型ブロック〉の扶壁がハンチを含めて 5.000 m まで達し、ブロック長 4.000 m を超えています。"},
        {"no cell across", 13, "0", "ブロック1 の横断方向の隔室数 = 0 （範囲 1～8）"},
    };
    for (const auto &c : stops) {
        SCOPED_TRACE(c.what);
        copy_folder_files(fixture("quay-blocks"));
        ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
        ASSERT_TRUE(file_exists("VOKKESON.PDT"));
        set_input_line("vokblk.cal", c.line, c.text);
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1);
        expect_status("-1");
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        for (const char *name : {"VOKKESON.PDT", "M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK"}) {
            EXPECT_FALSE(file_exists(name)) << name;
        }
    }
}

TEST_F(QuayplotRun, ADrawingThatCannotBeCreatedStopsTheRunNamingIt) {
    // A folder in the way of the drawing (not empty, so it cannot be removed).
    copy_folder_files(fixture("lblock-inclined"));
    ASSERT_EQ(mkdir("M_KZM00.PZK", 0755), 0);
    write_bytes("M_KZM00.PZK/keep", "x");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("M_KZM00.PZK"), std::string::npos) << run.messages;
    remove("M_KZM00.PZK/keep");
    rmdir("M_KZM00.PZK");
}

TEST_F(QuayplotRun, ADrawingCutShortByAFullDiskStopsTheRunNamingIt) {
    // The run may write no file beyond 4096 bytes: the report (a few lines)
    // and the status fit, the drawing (about 8 kB) is cut. The run must not
    // end with a status of success over a cut drawing.
    copy_folder_files(fixture("lblock-inclined"));
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct rlimit limit = old_limit;
    limit.rlim_cur = 4096;
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EngineRun run = run_engine(ENGINE_PATH);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("M_KZM00.PZK"), std::string::npos) << run.messages;
}

TEST_F(QuayplotRun, AMissingBlockFileStopsTheRun) {
    copy_folder_files(fixture("quay-blocks"));
    remove("vokblk.cal");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("VOKBLK.INR"), std::string::npos) << run.messages;
}

}  // namespace
