#pragma once

#include "tq5/TwoColumnsReport.h"

class TQ5Model;

// The PDF report of one TQ5: cover page, status page (identity, general options, live data), drive-line page
// and, in intelligent mode, the switch-input page. Reads the model in place and changes nothing in it; the plug-in
// hands it a copy of its own, since the report is drawn on a pool thread while the views may edit theirs.
class TQ5Report : public TwoColumnsReport
{
    Q_OBJECT

public:
    static constexpr const char* userSetting = "acwccp/vsl6";

    TQ5Report(MetaDataModel* coverSheet, TQ5Model* model, bool intelligentMode);
    ~TQ5Report() override;

    void drawContent() override;

private:
    void drawDeviceSection();
    void drawLiveDataSection();
    void drawDrivelineSection();
    void drawSwitcherSection();

    TQ5Model* mModel;
    bool mIntelligentMode;
};
