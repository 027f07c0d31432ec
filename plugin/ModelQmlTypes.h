#pragma once

// Registers the module model's and the event groups' enums and the property spy for QML and their type names for queued
// calls and QVariant. Start-up and tests call it before a QML engine loads anything; calling it again does nothing.
class ModelQmlTypes
{
public:
    ModelQmlTypes() = delete;

    static void registerQmlTypes();
};
