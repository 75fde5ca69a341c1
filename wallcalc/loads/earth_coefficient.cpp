// The coefficient and failure angle of active earth pressure of one wall-back
// layer. Where the formula leaves its range the user is asked whether to go on
// with a fixed value; an answer that stops ends the run without a status, so
// no result of a case computed from out-of-range soil is ever reported, and an
// answer nobody typed is recorded with what it set to 0.0.
#include "wallcalc/loads/earth_coefficient.h"

#include <cmath>
#include <cstdio>

#include "common/run_end.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/assumed_answers.h"

int ka_range_answer;

namespace {

// A degenerate geometry (a wall friction plus inclination of 90 degrees, a
// friction angle equal to the slope with no wall friction) has no value; it
// stops with the angles instead of carrying a non-number into the pressures.
void stop_undefined(const char *what, double beta, double phi, double delta, double psi, double theta) {
    char text[400];
    snprintf(text, sizeof text,
             sj("%sが計算できません。\n φ=%5.2f δ=%5.2f ψ=%5.2f β=%5.2f θ=%5.2f\n\n"
                "土圧作用点の位置や土質定数を確認して下さい。"),
             what, rad_to_deg(phi), rad_to_deg(delta), rad_to_deg(psi), rad_to_deg(beta), rad_to_deg(theta));
    fatal_error(text);
}

}  // namespace

int calc_ka(double beta, double phi, double delta, double psi, double theta, double *ka) {
    double r = std::sin(phi + delta) * std::sin(phi - beta - theta) / (std::cos(delta + psi + theta) * std::cos(psi - beta));
    // The root test comes before the inclination test: both questions can
    // appear for one layer.
    if (r < 0.0) {
        int answer = ask_question(sj("主働土圧係数計算式の√内が負の値になりました．\n\n土圧係数を 0.0 として計算を続行しますか？"),
                                  MB_YESNO | MB_ICONEXCLAMATION, ZERO_KA_ROOT);
        if (answer != IDYES) stop_on_answer();
        r = 0.0;
    }
    if (phi >= kPi / 2.0 + psi + theta) {
        if (ka_range_answer == 0) {
            char text[600];
            snprintf(text, sizeof text,
                     sj("壁面が傾斜しすぎているためψ=%5.2f 土圧係数の計算範囲を超えます。\n処理を選択して下さい。\n\n"
                        "土圧係数を 0.0 として計算を続行する。[はい(Y)]\n"
                        "この値で土圧係数の計算を続行する。[いいえ(N)]\n"
                        "土圧作用点の位置を変更する等データを修正する。[キャンセル] "),
                     rad_to_deg(psi));
            int answer = ask_question(text, MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, ZERO_KA);
            if (answer == IDYES) {
                ka_range_answer = 1;
                *ka = 0.0;
                return 1;
            }
            if (answer != IDNO) {
                ka_range_answer = 3;
                stop_on_answer();
            }
            ka_range_answer = 2;
        } else if (ka_range_answer == 1) {
            *ka = 0.0;
            return 1;
        }
    }
    double c = std::cos(phi - psi - theta);
    double root = 1.0 + std::sqrt(r);
    double value = c * c / (std::cos(delta + psi + theta) * std::cos(psi) * std::cos(psi) * std::cos(theta) * root * root);
    if (!std::isfinite(value)) stop_undefined(sj("主働土圧係数"), beta, phi, delta, psi, theta);
    *ka = value;
    return 0;
}

int calc_zeta(double beta, double phi, double delta, double psi, double theta, double *zeta) {
    double q = std::sin(phi + delta) * std::cos(psi + delta + theta) / (std::sin(phi - beta - theta) * std::cos(psi - beta));
    bool zero = false;
    if (q < 0.0) {
        int answer = ask_question(sj("砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        主働崩壊角を0.0として計算を続行しますか？"),
                                  MB_YESNO | MB_ICONEXCLAMATION, ZERO_ZETA);
        if (answer != IDYES) stop_on_answer();
        zero = true;
    }
    // The tan term at 90 degrees stops whatever the root question answered.
    double m = phi + delta + psi - beta;
    if (std::fabs(m - kPi / 2.0) < 1e-8) {
        char text[600];
        snprintf(text, sizeof text,
                 sj("砂質土主働崩壊角計算式のtan項の値(φ+δ+ψ-β)が 90°になりました。\n φ=%5.2f δ=%5.2f ψ=%5.2f β=%5.2f\n\n"
                    "土圧作用点の位置を変更する等データを修正して下さい。計算を中止します。"),
                 rad_to_deg(phi), rad_to_deg(delta), rad_to_deg(psi), rad_to_deg(beta));
        message_box(text, "Warning", MB_OK | MB_ICONEXCLAMATION);
        end_run_without_status();
    }
    if (zero) {
        *zeta = 0.0;
        return 0;
    }
    // A friction angle equal to slope plus seismic angle sends q to infinity:
    // the failure plane then lies along the slope, zeta = beta.
    double value = beta + std::atan(1.0 / (std::sqrt(q) / std::cos(m) - std::tan(m)));
    if (!std::isfinite(value)) stop_undefined(sj("主働崩壊角"), beta, phi, delta, psi, theta);
    *zeta = value;
    return 0;
}
