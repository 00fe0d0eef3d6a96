// The code-generation driver: loads the four templates of a template prefix,
// runs the writers of the series on them and writes the four C files.
#include "KV58CodegenLog.h"
#include "KV58ConfigCLK.h"
#include "KV58FileWrite.h"
#include "KV58OverwritePrompt.h"
#include "KV58SeriesTraits.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

Q_LOGGING_CATEGORY(lcKV58Codegen, "kv58.codegen", QtInfoMsg)

namespace
{
// The template text with every carriage return dropped; false when it does not open.
bool ReadTemplate(const QString& templateName, QString& text)
{
    QFile file(QStringLiteral(":/image/") + templateName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    return true;
}

// Writes the whole file or leaves an existing one untouched; on failure
// `reason` tells why.
bool WriteUtf8(const QString& path, const QString& text, QString& reason)
{
    return KV58StoreFile(path, text.toUtf8(), reason);
}
} // namespace

bool KV58ConfigCLK::GenerateCode(QString IncDirPath, QString SrcDirPath, QString filename)
{
    // A choice to replace the next conflicts holds for this generation only: a later one,
    // perhaps into another folder, asks again.
    m_replaceflag = false;
    m_writeFailure = {};
    QString clockSource;
    if (!ReadTemplate(filename + QStringLiteral("_clock.c"), clockSource) ||
        !RunWriters(ClockSourceWriters(), clockSource))
        return false;
    const QString clockSourceName = filename + QStringLiteral("_clock.c");
    if (!WriteOutputFile(SrcDirPath + QLatin1Char('/') + clockSourceName, clockSourceName, clockSource, true))
        return false;

    QString clockHeader;
    const QString clockHeaderName = filename + QStringLiteral("_clock.h");
    if (!ReadTemplate(clockHeaderName, clockHeader) ||
        !WriteOutputFile(IncDirPath + QLatin1Char('/') + clockHeaderName, clockHeaderName, clockHeader,
                         false))
        return false;

    QString mainSource;
    const QString mainName = QStringLiteral("main.c");
    if (!ReadTemplate(filename + QStringLiteral("_main.c"), mainSource) ||
        !RunWriters(MainSourceWriters(), mainSource) ||
        !WriteOutputFile(SrcDirPath + QLatin1Char('/') + mainName, mainName, mainSource, false))
        return false;

    QString configHeader;
    const QString configHeaderName = filename + QStringLiteral("_conf.h");
    return ReadTemplate(configHeaderName, configHeader) && GenerateCode_hextdefine(configHeader) &&
           WriteOutputFile(IncDirPath + QLatin1Char('/') + configHeaderName, configHeaderName, configHeader,
                           false);
}

bool KV58ConfigCLK::RunWriters(const QList<TemplateWriter>& writers, QString& fileStr)
{
    for (TemplateWriter writer : writers) {
        if (!(this->*writer)(fileStr))
            return false;
    }
    return true;
}

// In MODE_USER_BUTTON an existing file is confirmed first: the clock source
// always (`alwaysAsk`), the others until the user chose to replace the next
// conflicts too. A symbolic link would send the write outside the chosen
// folder: it is refused before anything is asked.
bool KV58ConfigCLK::WriteOutputFile(const QString& path, const QString& shownName, const QString& text,
                                    bool alwaysAsk)
{
    if (QFileInfo(path).isSymLink()) {
        m_writeFailure = {path, QObject::tr("The name is a symbolic link.")};
        return false;
    }
    const bool ask = m_GenerateCodeMode == MODE_USER_BUTTON && (alwaysAsk || !m_replaceflag);
    if (ask && QFile::exists(path)) {
        bool continueflag = true;
        ShowConflictMessage(shownName, continueflag, m_replaceflag);
        if (!continueflag)
            return false;
    }
    QString reason;
    if (!WriteUtf8(path, text, reason)) {
        m_writeFailure = {path, reason};
        return false;
    }
    return true;
}

void KV58ConfigCLK::ShowConflictMessage(QString outfilename, bool& continueflag, bool& replaceflag)
{
    OverwritePromptRequest request;
    request.title = QObject::tr("warning");
    request.text = outfilename + QObject::tr(" file already exists.Do you want to replace it ? ");
    request.checkBoxText = QObject::tr("Do this for the next conflicts");
    request.checkBoxChecked = replaceflag;
    request.yesCaption = QObject::tr("Yes");
    request.cancelCaption = QObject::tr("Cancel");
    const OverwritePromptAnswer answer = KV58OverwritePrompt::instance().ask(request);
    continueflag = answer.yes;
    replaceflag = answer.yes && answer.checkBoxChecked;
}

QList<KV58ConfigCLK::TemplateWriter> KV58ConfigCLK::ClockSourceWriters() const
{
    using C = KV58ConfigCLK;
    const KV58SeriesTraits& t = Traits();
    QList<TemplateWriter> writers;
    if (t.flashWaitCycles)
        writers << &C::GenerateCode_flashpsr;
    if (t.ldo.set)
        writers << &C::GenerateCode_PWC_LDO_OUTPUT;
    writers << &C::GenerateCode_hextbypass << &C::GenerateCode_hext << &C::GenerateCode_hick;
    // The crystal divider's block lies inside the PLL's: it goes first.
    if (t.pllCrystalDividerChoice)
        writers << &C::GenerateCode_hextdiv;
    writers << &C::GenerateCode_pll;
    if (t.autoStepMode)
        writers << &C::GenerateCode_autostepmode;
    writers << &C::GenerateCode_pllsysclock << &C::GenerateCode_hextsysclock << &C::GenerateCode_hicksysclock;
    if (t.usb != KV58UsbClock::None)
        writers << &C::GenerateCode_pllusbclock;
    if (t.usb == KV58UsbClock::FromPllOrHick)
        writers << &C::GenerateCode_hickusbclock;
    writers << &C::GenerateCode_ahbclk << &C::GenerateCode_apb1clk << &C::GenerateCode_apb2clk;
    if (t.apb3Max)
        writers << &C::GenerateCode_apb3clk;
    if (t.flashClockDivider)
        writers << &C::GenerateCode_flashclkdiv;
    return writers << &C::GenerateCode_result;
}

QList<KV58ConfigCLK::TemplateWriter> KV58ConfigCLK::MainSourceWriters() const
{
    using C = KV58ConfigCLK;
    const KV58SeriesTraits& t = Traits();
    if (t.clockOutputs == KV58ClockOutputs::Two)
        return {&C::GenerateCode_clockout1, &C::GenerateCode_clockout2, &C::GenerateCode_mainFunc,
                &C::GenerateCode_rtc};
    QList<TemplateWriter> writers = {&C::GenerateCode_clockout, &C::GenerateCode_mainFunc,
                                     &C::GenerateCode_rtc};
    if (t.adcSwitch)
        writers << &C::GenerateCode_adc;
    if (t.usarts)
        writers << &C::GenerateCode_i2c << &C::GenerateCode_usart;
    if (t.cans)
        writers << &C::GenerateCode_can;
    if (HasI2SF5(t))
        writers << &C::GenerateCode_i2sf5;
    return writers;
}
