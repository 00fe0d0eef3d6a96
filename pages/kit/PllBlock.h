#pragma once

#include "PageSettings.h"

#include <QVector>

class ClockTreePage;
class FlexiblePll;
class KV58ClockPaths;
class KV58ConfigCLK;

// The PLL of a page: the widgets with which the user sets it up (its reference,
// the crystal's pre-divider and the parameters of its kind), placed by the
// page's table. A block is a part of its page: it builds its widgets, gives the
// settings the design file stores, greys itself while no path uses the PLL,
// writes the parameters a search found back into its widgets and shows the PLL
// output. What an edit of its widgets leads to is the page design's rule: the
// design's slots call the block.
class PllBlock
{
public:
    virtual ~PllBlock() = default;

    virtual void Build(ClockTreePage& page) = 0;
    // The block's settings, in the order the design file holds them.
    virtual QVector<PageSetting> Settings(KV58ConfigCLK& model) = 0;
    // Defaults of the model that no setting holds (the PLL mode of a block with one mode).
    virtual void SetOtherDefaults(KV58ConfigCLK& model) = 0;
    // Enables the block while a path uses the PLL, greys it otherwise; the crystal's divider in front of
    // the PLL while the PLL takes the crystal.
    virtual void ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths) = 0;
    // The model's PLL parameters into the widgets, after a search.
    virtual void WriteBack(const KV58ConfigCLK& model) = 0;
    // Checks of the parameters the user typed, before a recalculation; true when there are none to refuse.
    virtual bool CheckEntries() { return true; }
    // The PLL output while the block is in use (red above `limit`), nothing otherwise.
    virtual void ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit) = 0;
    // True while the PLL output is shown: the PLL counts for the limit checks.
    virtual bool OutputShown() const = 0;
    // The lowest PLL output the block runs at now (MHz); 0 for no lower limit.
    virtual int OutputMinimum() const { return 0; }
    // The MS and NS entries and the output divider of a block with the flexible parameters; null otherwise.
    virtual FlexiblePll* FlexibleParameters() { return nullptr; }
    // A block with modes lays out the widgets of the mode its list shows, and the model takes the mode.
    virtual void ShowListedMode(ClockTreePage& page, KV58ConfigCLK& model)
    {
        Q_UNUSED(page)
        Q_UNUSED(model)
    }
};
