#pragma once

#include "PageProbe.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A compact language for what a user does on a page and what the page then
// shows, so that the tests can be tables. Steps and checks are separated by
// ";".
//
// Widgets are named by the short names below or by their object names
// ("m_pllms_lineEdit:/4", "click m_tousb_hick_RadioButton", "m_pllclk_Label=96.000MHz").
// Steps:  "sclk:72"     type 72 into the system-clock entry and press Enter
//         "sclk~72"     type it without Enter (likewise "hext", and "ms" and "ns" of the flexible PLL)
//         "usb:0"       select item 0 of a combo box (names below)
//         "click pllhick"  click a radio button (names below)
//         "out:8"       click the clock-output radio of CLKOUT source 8
// Checks: "sclk=72.000@green"  the text of a widget, optionally its text colour
//         "usbdiv.off"         the widget is greyed ("usbdiv.on": it is not)
//         "hext.pending"       the entry's text waits for Enter ("hext.applied": it does not)
//         "usbclock.hidden"    the widget is hidden ("usbclock.shown": it is not)
//         "clkout#=8"          a model value (clkout#, mult#, hext#, usbdiv#, sysclk#,
//                              hextdiv#, pllin#: the PLL input, mode#, ms#, ns#, fr#, fp#,
//                              fu#, pllrc#, sclksel#, usbclk#, pin#, rtcdiv#, clkout1#, clkout2#,
//                              pll#: the PLL output)
namespace PageScript
{
void Run(const PageWidgets& w, const QString& steps);
// Every check that fails, as a readable line; empty when all hold.
QStringList Failures(const PageWidgets& w, const QString& checks);

void Type(QLineEdit* entry, const QString& text);
void Enter(QLineEdit* entry);

// Whether `widget` is shown on `page`: neither it nor a parent below the page is hidden.
bool ShownOnPage(QWidget* widget, QWidget* page);

// Typing one of `texts` into an entry, for the kinds of random edit from
// `from` up to (not including) `below`.
struct RandomTyping {
    QLineEdit* PageWidgets::*entry;
    int from;
    int below;
    QStringList texts;
};

// How random edits are drawn: a kind from 0 up to `kinds`; the kinds below
// `resetBelow` are "Config Reset", then up to `comboBelow` an item of a combo
// box, up to `radioBelow` a click on a radio button (enabled ones, and only
// those shown unless `hiddenToo`), and the others the first typing that takes
// the kind into an entry a user can edit (or nothing). A typed text is
// entered, or with `enterOrNot` in three edits of four.
struct RandomEdits {
    int kinds = 0;
    int resetBelow = 0;
    int comboBelow = 0;
    int radioBelow = 0;
    bool hiddenToo = false;
    bool enterOrNot = false;
    QVector<RandomTyping> typing;
};

// One random edit of `edits` that a user can make; the steps that repeat it
// (see Run), "Config Reset" or "nothing".
QString RandomEdit(const PageWidgets& w, QRandomGenerator& random, const RandomEdits& edits);

// What a page shows: every widget not hidden (but `leftOut`), with its text,
// index or checked state, its enabled state and its text colour. Numbers are
// compared by value. The clock box of a switched-off peripheral and its unit
// keep what they showed before: they are left out too.
QStringList Snapshot(QWidget* page, QWidget* leftOut = nullptr);
// The settings and results that the page shows against the model's values;
// the differences, empty when they agree.
QStringList ShownAgainstModel(const PageWidgets& w);

// The "Generate code" command of `page` into `folder`, its final box answered
// with `answer`: what fails of the folder dialog, the final box and the folder
// opened, and of `expected` ("file:text": the code file holds the text,
// "!file:text": it does not).
QStringList GenerateCodeFailures(ClockTreePage* page, YesDialogs& dialogs, const QString& folder,
                                 QMessageBox::StandardButton answer, const QStringList& expected);

// The whole content of a file; empty when it can't be read.
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& content);
// A design file's content with `changes`: "name=text" sets an element's text, "name=-" removes the element.
QByteArray WithChanges(QByteArray design, const QString& changes);
// A new page of `series` after `steps`, saved to `path` with the boxes shown
// until then forgotten and the first warning answered with `answer` ("yes",
// "cancel", or empty for no answer); the file's content, empty when nothing was written.
QByteArray SaveAfterSteps(KV58MCUSERIALS series, const QString& steps, const QString& answer,
                          ScriptedDialogs& dialogs, const QString& path);
// A new page of `series` that has opened its default design with `changes`, both files kept in `folder`.
ProbedPage OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes, ScriptedDialogs& dialogs,
                                    const QString& folder);
// The expectations on the code files below `folder` that fail: "file:text" the
// file holds the text, "!file:text" it does not.
QStringList CodeFailures(const QString& folder, const QStringList& expected);
// The elements ("name=text;...") the page would store otherwise; empty when it stores them all so.
QStringList StoredDifferences(const PageWidgets& w, const QString& expected);
// What fails on a page that has just opened a design: the elements it would
// store otherwise (`stored` as above), every box shown, the `checks`, and what
// the page shows against its model.
QStringList OpenedFailures(const ProbedPage& opened, const YesDialogs& dialogs, const QString& stored,
                           const QString& checks = QString());
// A design file holding the elements `elements` ("name=text") in that order.
QByteArray DesignFile(const QStringList& elements);
// Each box shown as "title | text | button captions".
QStringList BoxLines(const QList<MessageBoxRequest>& boxes);
// Saves the page to `path` answering the save dialog; the file's content, empty when nothing was written.
QByteArray Save(ClockTreePage* page, KV58MCUSERIALS series, ScriptedDialogs& dialogs, const QString& path);

// On a new page of `series`: the steps, then a save into `path` that answers
// the first warning with `answer` ("yes", "cancel", or "" for none asked).
// Exactly the boxes `messages` were shown in the save, errors and warnings in
// their pattern, and a file was written when `saved`.
void VerifySave(KV58MCUSERIALS series, const QString& steps, const QString& answer,
                const QStringList& messages, bool saved, const QString& path);

// On a new page of `series`: the steps, then the checks hold, exactly the
// boxes `messages` were shown, and the page shows what its model holds.
void VerifyEdit(KV58MCUSERIALS series, const QString& steps, const QString& checks,
                const QStringList& messages);

// What a page design checks besides on a page reset after steps and on a new
// page of its series, with the boxes the reset showed.
using ResetChecks =
    std::function<void(const PageWidgets& reset, const PageWidgets& fresh, const QStringList& boxes)>;

// On a new page of `series`: the steps change what the page shows; after
// "Config Reset" its ERTC box shows `rtcClock` ("0" once the ERTC clock was
// worked out, the 40 it was built with otherwise), everything else shows as on
// another new page, the page would store the same design, and `more` holds.
void VerifyReset(KV58MCUSERIALS series, const QString& steps, const QString& rtcClock,
                 const ResetChecks& more = nullptr);

// Resources for the pages, and quiet about the offscreen platform's notes on
// the pages' embedded widget containers.
void InitPageTests();
} // namespace PageScript
