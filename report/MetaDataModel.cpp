/*
 * Holds the six cover sheet texts and converts them to and from the JSON text a unit stores. Views
 * change them through the setters, and readUnitText uses the same setters, so bound views follow a
 * read as they follow an edit. Writing and reading share one set of keys.
 */
#include "report/MetaDataModel.h"

#include "link/JsonInterpreter.h"

namespace {

// The members of a unit's "repMeta.txt".
const QString projectKey = QStringLiteral("proN");
// These keys are the stored format: if one is changed, the text already kept on units under the
// old key reads as empty.
const QString customerKey = QStringLiteral("cust");
const QString constructorKey = QStringLiteral("const");
const QString objectKey = QStringLiteral("obj");
const QString serviceDateKey = QStringLiteral("date");
const QString representativeKey = QStringLiteral("repres");

} // namespace

MetaDataModel::MetaDataModel(QObject* parent)
    : QObject(parent)
{
}

QString MetaDataModel::project() const
{
    return mProject;
}

QString MetaDataModel::customer() const
{
    return mCustomer;
}

QString MetaDataModel::constructor() const
{
    return mConstructor;
}

QString MetaDataModel::object() const
{
    return mObject;
}

QString MetaDataModel::serviceDate() const
{
    return mServiceDate;
}

QString MetaDataModel::serviceRepresentative() const
{
    return mServiceRepresentative;
}

void MetaDataModel::setProject(const QString& project)
{
    // A signal goes out only on a real change, so a view that writes back the value it was just
    // given does not start a loop. The other setters do the same.
    if (mProject != project) {
        mProject = project;
        emit projectChanged();
    }
}

void MetaDataModel::setCustomer(const QString& customer)
{
    if (mCustomer != customer) {
        mCustomer = customer;
        emit customerChanged();
    }
}

void MetaDataModel::setConstructor(const QString& constructor)
{
    if (mConstructor != constructor) {
        mConstructor = constructor;
        emit constructorChanged();
    }
}

void MetaDataModel::setObject(const QString& object)
{
    if (mObject != object) {
        mObject = object;
        emit objectChanged();
    }
}

void MetaDataModel::setServiceDate(const QString& serviceDate)
{
    if (mServiceDate != serviceDate) {
        mServiceDate = serviceDate;
        emit serviceDateChanged();
    }
}

void MetaDataModel::setServiceRepresentative(const QString& serviceRepresentative)
{
    if (mServiceRepresentative != serviceRepresentative) {
        mServiceRepresentative = serviceRepresentative;
        emit serviceRepresentativeChanged();
    }
}

// Static and fed by arguments, so texts copied earlier can be written without a model object.
QByteArray MetaDataModel::unitText(const QString& project, const QString& customer, const QString& constructor,
    const QString& object, const QString& serviceDate, const QString& serviceRepresentative)
{
    return JsonInterpreter::fromVariantMap(
        { { projectKey, project }, { customerKey, customer }, { constructorKey, constructor }, { objectKey, object },
            { serviceDateKey, serviceDate }, { representativeKey, serviceRepresentative } });
}

void MetaDataModel::readUnitText(const QByteArray& text)
{
    const QVariantMap map = JsonInterpreter::toVariantMap(text);
    // A missing key gives an empty text and clears the old one: {"proN":"A"} sets the project to
    // "A" and empties the other five. Signals go out one by one, so a listener may see new and old
    // texts mixed until the last setter has run.
    setProject(map.value(projectKey).toString());
    setConstructor(map.value(constructorKey).toString());
    setCustomer(map.value(customerKey).toString());
    setObject(map.value(objectKey).toString());
    setServiceDate(map.value(serviceDateKey).toString());
    setServiceRepresentative(map.value(representativeKey).toString());
}
