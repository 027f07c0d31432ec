#include "report/MetaDataModel.h"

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
