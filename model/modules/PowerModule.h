#pragma once

#include "model/modules/StandardModuleModel.h"

// Model of the power module: battery choice with the charger parameters from the battery catalogue, supply
// monitoring and the reactions to failures. Its one parameter word is merged into the control module's first
// configuration value, and it stores its battery pack in its map form itself.
class PowerModule : public StandardModuleModel
{
    Q_OBJECT

public:
    PowerModule(QString name, char moduleId, char canId);

    void applyParameterWords(const QVector<int>& words) override;
    QVector<int> encodeParameterWords() override;
    void setDefaults() override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

    // The BatteryType of a pack name ("2" ... "38"); an invalid value for any other text.
    static QVariant batteryTypeOfPackName(const QString& name);
};
