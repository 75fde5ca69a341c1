// Active earth pressure coefficient and failure angle against textbook values
// (Coulomb, Mononobe-Okabe), and the questions asked when the formula leaves
// its range, answered yes, no and cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/rounding.h"
#include "wallcalc/loads/earth_coefficient.h"

namespace {

struct Angles {
    double beta, phi, delta, psi, theta;  // degrees
};

double ka_of(const Angles &a) {
    double ka = -1.0;
    calc_ka(deg_to_rad(a.beta), deg_to_rad(a.phi), deg_to_rad(a.delta), deg_to_rad(a.psi), deg_to_rad(a.theta), &ka);
    return ka;
}

double zeta_of(const Angles &a) {
    double z = -1.0;
    calc_zeta(deg_to_rad(a.beta), deg_to_rad(a.phi), deg_to_rad(a.delta), deg_to_rad(a.psi), deg_to_rad(a.theta), &z);
    return rad_to_deg(z);
}

TEST(EarthCoefficient, CoulombAndMononobeOkabeValues) {
    // Ka = cos2(phi-psi-theta) / (cos(delta+psi+theta) cos2 psi cos theta
    //      (1 + sqrt(sin(phi+delta) sin(phi-beta-theta) / (cos(delta+psi+theta) cos(psi-beta))))^2)
    const struct {
        Angles a;
        double ka;    // rounded to 0.0001 as the callers do
        double zeta;  // degrees
    } table[] = {
        // Rankine: tan2(45 - 30/2) = 1/3; zeta = 45 + 30/2.
        {{0, 30, 0, 0, 0}, 0.3333, 60.0},
        // Coulomb, vertical back, level ground: R = sin45 sin30 / cos15 = 0.366025,
        // (1 + 0.605004)^2 = 2.576038, Ka = 0.75 / (0.965926 x 2.576038) = 0.30142.
        // The failure plane maximising the wedge thrust lies at 56.86 degrees.
        {{0, 30, 15, 0, 0}, 0.3014, 56.86},
        // Mononobe-Okabe with k' 0.15, theta = atan 0.15 = 8.53 degrees:
        // cos2(21.47) = 0.86600, cos(23.53) = 0.91685, cos(8.53) = 0.98894,
        // R = sin45 sin21.47 / cos23.53 = 0.28237, (1.53138)^2 = 2.34512: Ka = 0.4073.
        {{0, 30, 15, 0, 8.53}, 0.4073, 48.58},
        // Mononobe-Okabe with k' 0.2, theta 11.31: cos2(18.69) = 0.89736,
        // cos(26.31) = 0.89641, cos(11.31) = 0.98058, R = sin45 sin18.69 / cos26.31
        // = 0.25278, (1.50277)^2 = 2.25832: Ka = 0.89736 / (0.89641 x 0.98058 x 2.25832) = 0.4520.
        {{0, 30, 15, 0, 11.31}, 0.4520, 45.32},
        // Sloping ground and inclined back, beta 10, phi 35, delta 15, psi 5:
        // cos2(30) = 0.75, cos(20) = 0.93969, cos2(5) = 0.99240,
        // R = sin50 sin25 / (cos20 cos(-5)) = 0.34584, (1.58809)^2 = 2.52203:
        // Ka = 0.75 / (0.93969 x 0.99240 x 2.52203) = 0.3189.
        {{10, 35, 15, 5, 0}, 0.3189, 59.66},
    };
    for (const auto &row : table) {
        EXPECT_DOUBLE_EQ(round_to_unit(ka_of(row.a), 0.0001, 0), row.ka) << row.a.phi << " " << row.a.theta;
        EXPECT_NEAR(zeta_of(row.a), row.zeta, 0.005) << row.a.phi << " " << row.a.theta;
    }
}

// Runs the body in a child process with the given answers; the child exits 0
// when every expectation inside held, 2 otherwise, 1 when the run was stopped.
#define EXPECT_ANSWERED(answers, code, body)          \
    EXPECT_EXIT(                                      \
        {                                             \
            setenv("MSGBOX_ANSWERS", answers, 1);     \
            ka_range_answer = 0;                      \
            body;                                     \
        },                                            \
        ::testing::ExitedWithCode(code), "")

// phi 30, psi -65: 30 >= 90 - 65, the wall back leans too far.
const Angles kLeaning = {0, 30, 15, -65, 0};

TEST(EarthCoefficientDeathTest, WallInclinationQuestion) {
    // Yes: Ka 0.0 now and silently for the rest of the case (no answer left).
    EXPECT_ANSWERED("yes", 0, {
        bool ok = ka_of(kLeaning) == 0.0 && ka_range_answer == 1 && ka_of(kLeaning) == 0.0;
        exit(ok ? 0 : 2);
    });
    // No: the formula's value, cos2(95)/(cos(-50) cos2(-65) cos0 (1+sqrt R)^2) with
    // R = sin45 sin30 / (cos(-50) cos(-65)) = 0.35355 / 0.27165 = 1.30147, (2.14083)^2
    // = 4.58315: 0.0075961 / (0.642788 x 0.178606 x 4.58315) = 0.014437; no further question.
    EXPECT_ANSWERED("no", 0, {
        bool ok = std::fabs(ka_of(kLeaning) - 0.014437) < 0.000001 && ka_range_answer == 2 &&
                  std::fabs(ka_of(kLeaning) - 0.014437) < 0.000001;
        exit(ok ? 0 : 2);
    });
    // Cancel stops the run with exit code 1.
    EXPECT_ANSWERED("cancel", 1, {
        ka_of(kLeaning);
        exit(2);
    });
}

TEST(EarthCoefficientDeathTest, NegativeRootQuestions) {
    // beta 35 above phi 30: sin(phi - beta) < 0 under both roots.
    const Angles steep = {35, 30, 15, 0, 0};
    // Ka, Yes: the root term drops out, Ka = cos2 30 / cos 15 = 0.75 / 0.965926 = 0.77646.
    EXPECT_ANSWERED("yes", 0, { exit(std::fabs(ka_of(steep) - 0.77646) < 0.00001 ? 0 : 2); });
    EXPECT_ANSWERED("no", 1, {
        ka_of(steep);
        exit(2);
    });
    // zeta, Yes: 0.0; No: stop.
    EXPECT_ANSWERED("yes", 0, { exit(zeta_of(steep) == 0.0 ? 0 : 2); });
    EXPECT_ANSWERED("no", 1, {
        zeta_of(steep);
        exit(2);
    });
}

TEST(EarthCoefficientDeathTest, TanTermAtNinetyDegreesStops) {
    // phi + delta + psi - beta = 35 + 20 + 35 = 90: stop, also after the root
    // question answered yes (beta 0 keeps the root positive here, so no question).
    EXPECT_EXIT(
        {
            setenv("MSGBOX_ANSWERS", "yes", 1);
            zeta_of({0, 35, 20, 35, 0});
            exit(2);
        },
        ::testing::ExitedWithCode(1), "90");
}

}  // namespace
