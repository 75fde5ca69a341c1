// The ground sections of one bearing variant: the pages that explain the
// methods (once per study), then for every section its heading, the spread of
// the reaction, the finite-upper-layer judgement where the fishing port
// standard asks for it, the capacity checks and the reaction drawing's name.
#include <cmath>
#include <cstdio>

#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"

namespace {

struct GroundKinds {
    bool sand, clay, scp;      // some section has a sandy, cohesive, SCP layer
    bool sand_m, clay_m;       // a sandy / cohesive section judged by the upper layer
    bool two_layer;            // fishing port standard with some judged section
};

// Runs over all the sections first, so that the method pages explain each kind of ground once
// however many sections share it. A layered section sets two flags: type 2 counts as sand and
// clay, type 4 as sand and SCP.
GroundKinds collect_ground_kinds(void) {
    GroundKinds k = {false, false, false, false, false, false};
    for (int s = 0; s < section_count; s++) {
        const GroundSection &gs = ground_sections[s];
        int t = gs.ground_type;
        if (t == 1 || t == 2 || t == 4) k.sand = true;
        if (t == 2 || t == 3) k.clay = true;
        if (t == 4 || t == 5) k.scp = true;
        if (t == 1 && gs.method == 1) k.sand_m = true;
        if (t == 3 && gs.method == 1) k.clay_m = true;
        // Types 2, 4 and 5 never set this flag, because check_section judges the upper layer for
        // types 1 and 3 alone.
        if (design_standard == 2 && gs.method > 0 && (t == 1 || t == 3)) k.two_layer = true;
    }
    return k;
}

void write_numbered(FILE *report, int field, const char *form, int number) {
    pdt_place(report, 0, form);
    pdt_field(report, field, "%1d) ", number);
}

// The letter is advanced through the pointer, so the caller's next page carries on the sequence:
// 'a' here leaves 'b' for the following form.
void write_lettered(FILE *report, int field, const char *form, char *letter) {
    pdt_place(report, 0, form);
    pdt_field(report, field, "%c) ", *letter);
    (*letter)++;
}

// The method pages of a study without the two-layer judgement.
void write_method_pages(FILE *report, const GroundKinds &k) {
    pdt_heading(report, 2, sj("支持力検討面における地盤反力と支持力"));
    pdt_place_with_drawing(report, 1, "VOK_JBK0.PFM", "VOK_JBK0.PZK");
    int kinds = (k.sand ? 1 : 0) + (k.clay ? 1 : 0) + (k.scp ? 1 : 0);
    pdt_place(report, (kinds == 1 || kinds == 3) ? 0 : 1, "VOK_JBK1.PFM");
    // A number is used up only by a kind that is present: a study with clay and SCP but no sand
    // prints 1) and 2).
    int n = 1;
    if (k.sand) write_numbered(report, 0, "VOK_JBK2.PFM", n++);
    if (k.clay) write_numbered(report, 0, design_standard == 1 ? "VOK_JBK5.PFM" : "VOK_JBK3.PFM", n++);
    if (k.scp) write_numbered(report, 0, design_standard == 1 ? "VOK_JBK6.PFM" : "VOK_JBK4.PFM", n++);
}

// The method pages of a two-layer study (fishing port standard).
void write_two_layer_pages(FILE *report, const GroundKinds &k) {
    char letter = 'a';
    pdt_heading(report, 2, sj("二層系地盤の下層地盤の支持力検討"));
    bool judged = k.sand_m || k.clay_m;
    // Method 1 sets sand_m and clay_m, while any method above 0 makes the study two-layer. The
    // unjudged form is therefore reached when the sections concerned all have a method above 1.
    if (!judged) {
        pdt_place(report, 1, "VOK_JG30.PFM");
    } else {
        pdt_place(report, 1, "VOK_JG20.PFM");
        if (k.sand_m) {
            pdt_place_with_drawing(report, 0, "VOK_JG21.PFM", "VOK_JG21.PZK");
            pdt_field(report, 1, "%c) ", letter++);
        }
        if (k.clay_m) {
            pdt_place_with_drawing(report, 0, "VOK_JG22.PFM", "VOK_JG22.PZK");
            pdt_field(report, 1, "%c) ", letter++);
        }
        write_lettered(report, 1, "VOK_JG23.PFM", &letter);
    }
    write_lettered(report, 1, "VOK_JG24.PFM", &letter);
    write_lettered(report, 1, "VOK_JG25.PFM", &letter);
    pdt_place(report, 0, "VOK_JG26.PFM");
    pdt_place_with_drawing(report, 0, "VOK_JG27.PFM", "VOK_JG27.PZK");
    pdt_place_drawing(report, 0, "VOK_JG28.PZK");
    if (k.sand) {
        write_lettered(report, 1, "VOK_JG28.PFM", &letter);
        pdt_place(report, 0, judged ? "VOK_JG32.PFM" : "VOK_JG33.PFM");
    }
    if (k.clay) write_lettered(report, 1, "VOK_JG29.PFM", &letter);
    // The letter goes into field 0, not 1, because these SCP forms are shared with
    // write_method_pages, which puts its number there.
    if (k.scp) write_lettered(report, 0, design_standard == 1 ? "VOK_JBK6.PFM" : "VOK_JBK4.PFM", &letter);
}

const char *ground_text(int type) {
    switch (type) {
        case 1: return sj(" （砂質土）");
        case 2: return sj(" （砂質土＋粘性土）");
        case 3: return sj(" （粘性土）");
        case 4: return sj(" （砂質土＋改良地盤）");
        default: return sj(" （改良地盤）");
    }
}

// The section's own steps by its ground type.
void check_section(FILE *report, int point, int s, BearingWork *area, int v) {
    // Needs area->theta, and comes before any spreading: at 60 degrees the front angle of
    // spread_angles reaches 30 + 60 = 90 degrees, where the tangent has no finite value.
    check_spread_lines(s, area);
    const GroundSection &gs = ground_sections[s];
    int type = gs.ground_type;
    bool old_method = design_standard == 1 || design_standard == 3 || (design_standard == 2 && gs.method == 0);
    if (type == 1 || type == 3) {
        if (old_method) {
            // The work area is shared by the sections, so both values are set afresh. Method 0
            // makes the sand step read b1 and p11 and the clay step b2 and p12, instead of l1 + l2
            // and qg.
            area->judge[s] = 0;
            area->method[s] = 0;
            calc_mound_reaction(report, point, s, area, v);
            if (type == 1) {
                calc_sand_bearing(report, point, s, area, v, 0);
            } else {
                calc_clay_bearing(report, point, s, area, v, 0);
            }
            return;
        }
        int r = type == 1 ? judge_upper_layer_sand(report, point, s, area, v)
                          : judge_upper_layer_clay(report, point, s, area, v);
        // The mound bottom reaction is used only for a finite layer whose ds1 is strictly larger:
        // with r = 1, depths 2.0 and 1.5 give method 1, while 2.0 and 2.0 give 0. It must be
        // settled before the capacity step, which picks its width and reaction by it.
        area->method[s] = (r == 1 && area->ds1[s] > area->ds2[s]) ? 1 : 0;
        if (area->method[s] == 1) {
            calc_mound_bottom_reaction(report, point, s, area, v);
        } else {
            calc_mound_reaction(report, point, s, area, v);
        }
        if (type == 1) {
            // The sand step needs r itself: a value of 1 can change the depth and unit weights of
            // its Nq term. The clay step ignores this argument and goes by area->method.
            calc_sand_bearing(report, point, s, area, v, r);
        } else {
            calc_clay_bearing(report, point, s, area, v, r);
        }
        return;
    }
    area->judge[s] = 0;
    area->method[s] = 0;
    calc_mound_reaction(report, point, s, area, v);
    // Improved ground directly under the mound is checked at the first plane with b1 and p11, so
    // no second reaction is needed.
    if (type == 5) {
        calc_scp_bearing(report, point, s, area, v);
        return;
    }
    calc_sand_bearing(report, point, s, area, v, 0);
    // The sand above has been checked at the first plane; the layer below is checked with b2 and
    // p12, so the second-plane reaction has to come between the two capacity steps.
    if (second_layer_mode == 0) {
        calc_layer2_reaction(report, point, s, area, v);
    } else {
        calc_layer2_reaction_base(report, point, s, area, v);
    }
    if (type == 2) {
        calc_clay_bearing(report, point, s, area, v, 0);
    } else {
        calc_scp_bearing(report, point, s, area, v);
    }
}

}  // namespace

int check_bearing_sections(FILE *report, int point, BearingWork *area, int v) {
    VariantLoads ld = variant_loads(point, v);
    // spread_angles takes its radians from this rounded value, so the printed angle is the one
    // used in the calculation. Equal h and v give 45.0 degrees.
    area->theta = round_to_unit(std::atan(ld.h / ld.v) * 180.0 / kPi, 0.1, 0);

    GroundKinds kinds = collect_ground_kinds();
    if (bearing_once == 0) {
        if (kinds.two_layer) {
            write_two_layer_pages(report, kinds);
        } else {
            write_method_pages(report, kinds);
        }
    } else {
        if (kinds.two_layer) {
            pdt_heading(report, 2, sj("二層系地盤の下層地盤の支持力検討"));
        } else {
            pdt_heading(report, 2, sj("支持力検討面における地盤反力と支持力"));
        }
        pdt_place(report, 1, sj("1行.PFM"));
    }

    int k = case_number();
    // section_letter holds five letters, so the loop stops there even if section_count is larger.
    for (int s = 0; s < section_count && s < 5; s++) {
        int type = ground_sections[s].ground_type;
        if (type < 1 || type > 5) continue;
        char heading[64];
        snprintf(heading, sizeof heading, "%s%s%s", section_letter(s), sj("断面 "), ground_text(type));
        pdt_heading(report, 3, heading);
        pdt_place(report, bearing_once == 0 ? 1 : 0, sj("1行.PFM"));
        check_section(report, point, s, area, v);
        char drawing[32];
        // Case 1, third section, variant 1 gives M_JZM1C1.PZK. The report only refers to the
        // drawing by this name.
        snprintf(drawing, sizeof drawing, "M_JZM%1d%c%1d.PZK", k, 'A' + s, v);
        pdt_figure_title(report, 3, sj("反力図"));
        pdt_place_drawing(report, 1, drawing);
        // Set after a section has been written, so if every section is skipped the method pages
        // come again with the next variant. It also changes the placing argument of the line under
        // the heading from the second section on.
        bearing_once = 1;
    }
    return 0;
}
