// The dimension chains of the dimension drawings: where each label goes (the
// five placement rules), which intervals get ticks, arrowheads and labels, and
// the fixed offsets in text units. The writers are run into a scratch file
// with a scale of 100 units per metre and lengths exact in binary, so every
// expected coordinate is a whole-number hand calculation.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "quayplot/dim_chain.h"
#include "quayplot/kzm_frame.h"

namespace {

struct Command {
    char kind;
    std::vector<int> fields;
    std::string text;
};

// The commands a writer produced: "L" and "K" lines, a text line after each "K".
std::vector<Command> parse_commands(const std::string &body) {
    std::vector<Command> out;
    size_t pos = 0;
    while (pos < body.size()) {
        size_t end = body.find('\n', pos);
        std::string line = body.substr(pos, end - pos);
        pos = end + 1;
        Command c{line[0], {}, ""};
        const char *p = line.c_str() + 1;
        int value = 0, used = 0;
        while (sscanf(p, "%d%n", &value, &used) == 1) {
            c.fields.push_back(value);
            p += used;
        }
        if (c.kind == 'K') {
            end = body.find('\n', pos);
            c.text = body.substr(pos, end - pos);
            pos = end + 1;
        }
        out.push_back(c);
    }
    return out;
}

using Writer = int (*)(int, int, int, const double *, int, FILE *);

std::vector<Command> run_writer(Writer writer, int x, int y, const std::vector<double> &intervals, int flip,
                                double scale = 100.0) {
    kzm_text_unit = 50;
    kzm_scale = scale;
    FILE *f = tmpfile();
    writer(x, y, static_cast<int>(intervals.size()), intervals.data(), flip, f);
    std::string body(static_cast<size_t>(ftell(f)), '\0');
    rewind(f);
    size_t got = fread(&body[0], 1, body.size(), f);
    body.resize(got);
    fclose(f);
    return parse_commands(body);
}

std::vector<Command> of_kind(const std::vector<Command> &all, char kind) {
    std::vector<Command> out;
    for (const Command &c : all) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

struct LabelCase {
    const char *name;
    std::vector<double> intervals;
    int label;       // which label (all intervals are positive here)
    int expected_x;  // anchor of that label, horizontal chain from x = 1000
};

// Labels of "0.75" (four characters: lw = 4 / 2 x 50 = 100) in intervals
// drawn 75 units long, u / 2 = 25, so a label needs room over 125.
const LabelCase kLabelCases[] = {
    // 1. 2.5 m is 250 units > 100: centred, (1000 + 1250) / 2 - 100 / 2 = 1075.
    {"fits: centred", {2.5}, 0, 1075},
    // 2. Room after: 75 + 300 = 375 > 125: starts at the interval's start, 1000.
    {"room after: starts at the first tick", {0.75, 3.0}, 0, 1000},
    // 3. Room after 75 + 25 = 100, before 75 + 300 = 375 (third interval):
    //    ends at its tick, 1000 + 675 - 100 = 1575.
    {"room before: ends at the last tick", {3.0, 3.0, 0.75, 0.25}, 2, 1575},
    // The second interval is judged with 200 before it, whatever the first
    // holds: room after 75 + 12 = 87, before 75 + 200 = 275: ends at
    // 1000 + 87 - 100 = 987 (tick 1000 + trunc(87.5)).
    {"second interval: 200 before it", {0.125, 0.75, 0.125}, 1, 987},
    // 4. After and before 75 + 50 = 125 each (not more than 125), together
    //    125 + 125 - 75 = 175 > 100: centred between 1150 and 1225:
    //    2375 / 2 - 50 = 1137.
    {"room on both sides: centred", {1.0, 0.5, 0.75, 0.5}, 2, 1137},
    // 5. Neighbours of 12 units: 87 + 87 - 75 = 99, not more than 100. Two
    //    away: before 200 (only from the fourth interval on) + 75 = 275,
    //    after 75 + 50 = 125; before wins: ends at its tick, 1000 +
    //    trunc(2.875 x 100) - 100 = 1187.
    {"two away, more before: ends at the tick", {2.0, 0.125, 0.75, 0.125, 0.5}, 2, 1187},
    //    Fourth interval: two before 75 + 50 = 125, two after 75 + 300 = 375:
    //    starts at its first tick 1000 + trunc(162.5) = 1162.
    {"two away, more after: starts at the tick", {1.0, 0.5, 0.125, 0.75, 0.125, 3.0}, 3, 1162},
    //    Equal room two away (125 and 125): centred between 1162 and 1237:
    //    2399 / 2 - 50 = 1149.
    {"two away, equal: centred", {1.0, 0.5, 0.125, 0.75, 0.125, 0.5}, 3, 1149},
};

TEST(DimChain, LabelPlacementRules) {
    for (const LabelCase &c : kLabelCases) {
        SCOPED_TRACE(c.name);
        std::vector<Command> texts = of_kind(run_writer(draw_dim_chain_h, 1000, 2000, c.intervals, 1), 'K');
        ASSERT_EQ(texts.size(), c.intervals.size());
        EXPECT_EQ(texts[c.label].fields[0], c.expected_x);
        // Flip 1 keeps every label above the line: 2000 - trunc(0.4 x 50).
        EXPECT_EQ(texts[c.label].fields[1], 1980);
    }
}

TEST(DimChain, VerticalLabelsRunUpFromTheirAnchor) {
    // 2.5 m upward from y = 3000: tick at 2750; centred (3000 + 2750) / 2 +
    // 100 / 2 = 2925; left of the line x = 500 - 20, at 90 degrees.
    std::vector<Command> texts = of_kind(run_writer(draw_dim_chain_v, 500, 3000, {2.5}, -1), 'K');
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].fields, (std::vector<int>{480, 2925, 50, 50, 90, 2}));
    EXPECT_EQ(texts[0].text, "2.50");
}

TEST(DimChain, ZeroIntervalsLeaveNoTickNoLabelAndKeepTheAlternation) {
    // 1.0, 0, 1.0, 0.5 with flip -1: labels of the 1st, 3rd and 4th intervals
    // alternate above (y - 20), below (y + 70), above; inner ticks at 1100
    // (after the 1st) and 1200 (after the 3rd), none for the zero interval or
    // the last one.
    std::vector<Command> all = run_writer(draw_dim_chain_h, 1000, 2000, {1.0, 0.0, 1.0, 0.5}, -1);
    std::vector<Command> texts = of_kind(all, 'K');
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].fields[1], 1980);
    EXPECT_EQ(texts[1].fields[1], 2070);
    EXPECT_EQ(texts[2].fields[1], 1980);
    EXPECT_EQ(texts[0].text, "1.00");
    EXPECT_EQ(texts[2].text, "0.50");
    std::vector<Command> lines = of_kind(all, 'L');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].fields, (std::vector<int>{1100, 1990, 1100, 2010, 0, 2}));
    EXPECT_EQ(lines[1].fields, (std::vector<int>{1200, 1990, 1200, 2010, 0, 2}));
}

TEST(DimChain, ArrowheadsFromOneHundredUnits) {
    // Scale 1: an interval of 100 m is drawn 100 units long and gets four
    // strokes, one of 99 gets none.
    std::vector<Command> at_100 = of_kind(run_writer(draw_dim_chain_h3, 0, 1000, {100.0}, 1, 1.0), 'L');
    ASSERT_EQ(at_100.size(), 4u);
    EXPECT_EQ(at_100[0].fields, (std::vector<int>{0, 1000, 35, 990, 0, 2}));
    EXPECT_EQ(at_100[3].fields, (std::vector<int>{100, 1000, 65, 1010, 0, 2}));
    EXPECT_TRUE(of_kind(run_writer(draw_dim_chain_h3, 0, 1000, {99.0}, 1, 1.0), 'L').empty());
}

TEST(DimChain, InnerTickHalfLengthsAndLabelDecimals) {
    // Horizontal with arrowheads: ticks of 15 each side; vertical with
    // arrowheads: 10, like the plain chains. Labels with three decimals.
    std::vector<Command> h3 = run_writer(draw_dim_chain_h3, 0, 1000, {0.5, 0.5}, 1);
    EXPECT_EQ(of_kind(h3, 'L')[0].fields, (std::vector<int>{50, 985, 50, 1015, 0, 2}));
    EXPECT_EQ(of_kind(h3, 'K')[0].text, "0.500");
    std::vector<Command> v3 = run_writer(draw_dim_chain_v3, 500, 3000, {0.5, 0.5}, 1);
    EXPECT_EQ(of_kind(v3, 'L')[0].fields, (std::vector<int>{490, 2950, 510, 2950, 0, 2}));
}

TEST(DimChain, AHugeLengthIsLabelledWhole) {
    // 1e15 m prints 19 characters with two decimals; the label is not cut.
    std::vector<Command> texts = of_kind(run_writer(draw_dim_chain_h, 0, 1000, {1.0e15}, 1, 1.0e-12), 'K');
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "1000000000000000.00");
}

TEST(DimChain, OffsetsInTextUnitsTruncateInDoublePrecision) {
    kzm_text_unit = 50;
    const struct {
        double k;
        int units;
    } cases[] = {{0.2, 10}, {0.3, 15}, {0.4, 20}, {1.4, 70}, {2.3, 114}, {4.6, 229}, {5.0, 250}, {6.0, 300}};
    for (const auto &c : cases) EXPECT_EQ(kzm_offset(c.k), c.units) << c.k;
}

}  // namespace
