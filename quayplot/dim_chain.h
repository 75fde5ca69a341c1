// Dimension chains of the dimension drawings: a dimension line divided by
// ticks into consecutive intervals, each labelled with its length in metres,
// and the placing of a chain beside a view with its end ticks and line.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "quayplot/kzm_frame.h"

// The four chain writers: start point of the chain line, the intervals
// (metres; left to right, or bottom to top) and the flip of the label sides
// (-1 alternates above and below, 1 keeps them on the first side). The plain
// ones label with two decimals; the ones with arrowheads ("3") with three.
// A value that would print over another or lie on a line steps out below or
// right of its chain, or slides along it.
int draw_dim_chain_h(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f);
int draw_dim_chain_v(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f);
int draw_dim_chain_h3(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f);
int draw_dim_chain_v3(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f);

// A length as its label, "%1.<decimals>f", in a string that grows to whatever
// the value needs.
std::string format_dim_label(double value, int decimals);

// Where a label goes along its interval when it does not simply fit: centred,
// starting at the interval's first tick, or ending at its last tick.
enum LabelPlace { LABEL_CENTRED, LABEL_AT_START, LABEL_AT_END };
// The placement rule: w the interval's length, lw the label's, next and prev
// the room with the neighbouring intervals, next2 and prev2 with the ones two
// away (all drawing units; u the text unit).
LabelPlace choose_label_place(int w, int lw, int next, int prev, int next2, int prev2, int u);

// The side of a view a chain stands on, and its offsets from that edge: the
// line, and the two ends of its end ticks.
enum ChainSide { CHAIN_BELOW, CHAIN_ABOVE, CHAIN_RIGHT, CHAIN_LEFT };
struct ChainPlace {
    ChainSide side;
    int line;
    int tick_a;
    int tick_b;
};

// Which writers a view family uses: plain (caisson, cellular block) or with
// arrowheads (L-shaped blocks).
enum ChainStyle { CHAIN_PLAIN, CHAIN_ARROWS };

// Places a chain beside a view: end ticks, line, then the writer. A
// horizontal chain starts at start_x (the view's left edge unless given), a
// vertical one at the view's bottom. Its values step out away from the view.
void place_dim_chain(FILE *f, ChainStyle style, const KzmView &view, const ChainPlace &place,
                     const std::vector<double> &intervals, int flip);
void place_dim_chain_from(FILE *f, ChainStyle style, const KzmView &view, const ChainPlace &place, int start_x,
                          const std::vector<double> &intervals, int flip);

// A chain of a view as its view writer lays it out: its style, view and
// place, the page x a horizontal one starts at, its intervals and the flip
// of its label sides.
struct DimChainSpec {
    ChainStyle style;
    const KzmView *view;
    ChainPlace place;
    int start_x;
    std::vector<double> intervals;
    int flip;
};
// A chain starting at its view's left edge (horizontal) or bottom (vertical).
DimChainSpec dim_chain_spec(ChainStyle style, const KzmView &view, const ChainPlace &place,
                            const std::vector<double> &intervals, int flip);
// Tells the drawing's values where every chain of the block runs, drawn yet
// or not (its line and end ticks over its length), before the first is
// placed: a value set out in a row of its own keeps off them all.
void plan_dim_chains(const std::vector<DimChainSpec> &chains);
// Places each chain in turn (place_dim_chain_from).
void place_dim_chains(FILE *f, const std::vector<DimChainSpec> &chains);
// The chains of a block's three views planned together (plan_dim_chains),
// so that a value moved in one view keeps off the chains of the others.
void plan_view_chains(const std::vector<DimChainSpec> &section, const std::vector<DimChainSpec> &side,
                      const std::vector<DimChainSpec> &plan);
// A view's title under it, then its chains.
void place_view_chains(FILE *f, KzmViewKind kind, const std::vector<DimChainSpec> &chains);
