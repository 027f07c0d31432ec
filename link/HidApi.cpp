/*
 * Carries out the HID operations by calling libhidapi, translating Qt byte arrays and strings to
 * the raw buffers and wide strings it takes, and back. One process-wide mutex serialises starting,
 * stopping and opening; reads, writes, closing and string queries run without it. A user count
 * shared by all objects lets hid_init run for the first user and hid_exit for the last, so each
 * successful init() needs its own exit().
 */
#include "link/HidApi.h"

#include <hidapi.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <wchar.h>

namespace {

// hid_init, hid_exit and hid_open touch the library's global state; keep them apart across threads.
std::mutex& libraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

hid_device* dev(IHidApi::Handle handle)
{
    return static_cast<hid_device*>(handle);
}

// Counted in wide characters, not bytes; the array in readString has one more for the terminator.
constexpr int stringBufferLength = 255;

// Users of the library across every HidApi object of the process: hid_exit only for the last one.
int libraryUsers = 0;

// Shared body of the three string getters, which differ only in the library function they pass in.
// On failure text keeps its old value.
int readString(int (*getter)(hid_device*, wchar_t*, size_t), IHidApi::Handle device, QString& text)
{
    if (!device) {
        return -1;
    }
    wchar_t buffer[stringBufferLength + 1] = {};
    const int result = getter(dev(device), buffer, stringBufferLength);
    if (result < 0) {
        return result;
    }
    // Ends the text even when the getter filled all 255 characters, because fromWCharArray reads
    // up to the first zero.
    buffer[stringBufferLength] = 0;
    text = QString::fromWCharArray(buffer);
    return 0;
}

} // namespace

int HidApi::init()
{
    std::lock_guard lock(libraryMutex());
    // A failed hid_init leaves the count at 0, so the next init() tries again.
    if (libraryUsers == 0) {
        const int result = hid_init();
        if (result < 0) {
            return result;
        }
    }
    ++libraryUsers;
    return 0;
}

int HidApi::exit()
{
    std::lock_guard lock(libraryMutex());
    if (libraryUsers > 1) {
        --libraryUsers;
        return 0;
    }
    const int result = hid_exit();
    // After a failed hid_exit the count stays as it was, so the library still counts as started
    // and a repeated exit() tries the shutdown again.
    if (result >= 0) {
        libraryUsers = 0;
    }
    return result;
}

IHidApi::Handle HidApi::open(quint16 vendorId, quint16 productId)
{
    std::lock_guard lock(libraryMutex());
    return hid_open(vendorId, productId, nullptr);
}

IHidApi::Handle HidApi::openBySerial(quint16 vendorId, quint16 productId, const QString& serial)
{
    if (serial.isEmpty()) {
        // hid_open takes a null serial as "any device"; an empty one must not.
        return nullptr;
    }
    std::wstring wide = serial.toStdWString();
    std::lock_guard lock(libraryMutex());
    return hid_open(vendorId, productId, wide.c_str());
}

void HidApi::close(Handle device)
{
    if (device) {
        hid_close(dev(device));
    }
}

int HidApi::getManufacturerString(Handle device, QString& text)
{
    return readString(&hid_get_manufacturer_string, device, text);
}

int HidApi::getProductString(Handle device, QString& text)
{
    return readString(&hid_get_product_string, device, text);
}

int HidApi::getSerialNumberString(Handle device, QString& text)
{
    return readString(&hid_get_serial_number_string, device, text);
}

int HidApi::write(Handle device, const QByteArray& report)
{
    if (!device) {
        return -1;
    }
    // A report of 10 bytes goes out as 64 with 54 zeros behind it, and the caller gets min(64, 10)
    // = 10 back; one of 64 bytes or more is passed on unchanged.
    QByteArray padded = report;
    if (padded.size() < reportLength) {
        padded.append(QByteArray(reportLength - padded.size(), '\0'));
    }
    const int written = hid_write(
        dev(device), reinterpret_cast<const unsigned char*>(padded.constData()), static_cast<size_t>(padded.size()));
    // Callers count the bytes of their own report, not the padding.
    return written < 0 ? written : std::min(written, static_cast<int>(report.size()));
}

int HidApi::readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds)
{
    if (!device || maxLength <= 0) {
        return -1;
    }
    // The buffer must have its full size before the library writes into it; the resize below cuts
    // it to the bytes received, so a time-out or failure leaves report empty.
    report.fill('\0', maxLength);
    const int result = hid_read_timeout(
        dev(device), reinterpret_cast<unsigned char*>(report.data()), static_cast<size_t>(maxLength), milliseconds);
    report.resize(result > 0 ? result : 0);
    return result;
}

QString HidApi::error(Handle device)
{
    const wchar_t* text = hid_error(dev(device));
    return text ? QString::fromWCharArray(text) : QString();
}
