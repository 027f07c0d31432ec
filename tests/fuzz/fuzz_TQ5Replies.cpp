// Replies of a TQ5 to the plug-in's commands, through the real HID connection on a scripted USB device: the
// first byte picks the command, the rest is cut into input reports (a length byte, then the report; a length
// above a report's 65 bytes is a failed read), one per read. The model the replies went into is then shown
// in the views, packed into the words a write would send, and its firmware compared with the program's image as
// the plug-in does after reading.
#include "FuzzSupport.h"
#include "FuzzTQ5.h"
#include "SimScriptedHidApi.h"
#include "base/Sleeper.h"
#include "tq5/TQ5Device.h"
#include "tq5/TQ5FirmwareManager.h"
#include "tq5/TQ5HidConnection.h"
#include "tq5/TQ5Model.h"

namespace {

constexpr quint16 vendorId = 0x0483;
constexpr quint16 productId = 0x1235;
const QString product = QStringLiteral("TQ5V2");
constexpr int reportLength = TQ5HidConnection::bufferLength;
// A flash run's words: a few, with a short tail.
constexpr int firmwareBytes = 14;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::setUp(argc, argv);
    // The reopens of a mode switch and the connection checks pause for seconds.
    Sleeper::setSource([](int) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray input = FuzzSupport::bytes(data, size);
    auto api = QSharedPointer<SimScriptedHidApi>::create(product, QStringLiteral("TQ5FUZZ"));
    int pos = 1;
    api->setScript([&](const QByteArray&, QByteArray& reply) {
        if (pos >= input.size()) {
            return -1;
        }
        const int length = quint8(input.at(pos));
        if (length > reportLength) {
            ++pos;
            return -1;
        }
        reply = input.mid(pos + 1, length);
        pos += 1 + reply.size();
        return reply.size();
    });
    TQ5Model model;
    std::array<quint16, TQ5Model::wordCount> deviceWords {};
    {
        auto* connection = new TQ5HidConnection(vendorId, productId, product, api);
        if (!connection->open()) {
            __builtin_trap();
        }
        TQ5Device device(connection, nullptr);
        device.setModel(&model);
        switch (quint8(input.at(0)) % 9) {
        case 0:
            device.readInfo();
            break;
        case 1:
            device.readStatus();
            break;
        case 2:
            device.readConfiguration();
            break;
        case 3:
            device.probe();
            break;
        case 4:
            device.changeMode(TQ5Device::Bootloader, true);
            break;
        case 5:
            device.changeMode(TQ5Device::Firmware, true);
            break;
        case 6:
            device.writeConfiguration(*model.configuration());
            break;
        case 7:
            device.restart(true);
            break;
        default:
            device.writeFirmware(QByteArray(firmwareBytes, '\x5A'));
            break;
        }
        deviceWords = device.words();
    }
    FuzzTQ5::show(model);
    FuzzTQ5::checkPackedWordsStable(model, deviceWords);
    TQ5FirmwareManager::instance()->isUpToDate(model.info()->version, model.info()->releaseDate);
    FuzzSupport::settle();
    return 0;
}
