/*
 * Sends bytes to a serial device through one `QSerialPort` that is reused from `open` to `open`.
 * `open` turns the port number into a device, `write` returns once Qt's buffer is empty or a wait
 * fails, and `close` first lets the line run dry when there is no handshaking.
 */
#include "sales/serial_port.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QFileInfo>
#include <QSerialPort>

#include <termios.h>

namespace qn::sales {
namespace {

struct SerialPortTexts {
    Q_DECLARE_TR_FUNCTIONS(SerialPortTexts)
};

// The limit for one wait, not for a whole `write`: a long text may take longer as long as some
// bytes leave within each wait.
constexpr int patienceInMilliseconds = 500;

QSerialPort::FlowControl flowControl(SerialPort::Handshaking handshaking) {
    switch (handshaking) {
    case SerialPort::Handshaking::Software:
        return QSerialPort::SoftwareControl;
    case SerialPort::Handshaking::Hardware:
        return QSerialPort::HardwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

} // namespace

DevicePort::DevicePort(const Paths& paths, int baudRate) : paths_(paths), device_(std::make_unique<QSerialPort>()) {
    device_->setBaudRate(baudRate);
}

DevicePort::~DevicePort() {
    close();
}

// Reads the device's latest error, so it must be called before the device is used again.
std::unexpected<Error> DevicePort::failure() const {
    return fail(Error::Failed,
                SerialPortTexts::tr("serial port %1: %2").arg(device_->portName(), device_->errorString()));
}

Result<> DevicePort::open(int number) {
    close();
    const QString link = paths_.real("ports\\COM" + QString::number(number));
    // Follows the link to the real device, and is empty when either the link or its target is
    // missing.
    const QString device = QFileInfo{link}.canonicalFilePath();
    if (device.isEmpty())
        return fail(Error::Missing, SerialPortTexts::tr("%1: there is no such port").arg(link));
    device_->setPortName(device);
    device_->setFlowControl(flowControl(handshaking));
    if (!device_->open(QIODevice::ReadWrite))
        return failure();
    return {};
}

Result<> DevicePort::write(const QByteArray& bytes) {
    if (!device_->isOpen())
        return fail(Error::Failed, SerialPortTexts::tr("The serial port is not open"));
    if (device_->write(bytes) != bytes.size())
        return failure();
    // `QSerialPort` only buffers what it accepts, so the bytes have not left yet. `close` relies
    // on this loop, as `tcdrain` waits only for what the system has already been given.
    while (device_->bytesToWrite() > 0)
        if (!device_->waitForBytesWritten(patienceInMilliseconds))
            return failure();
    return {};
}

void DevicePort::close() {
    if (!device_->isOpen())
        return;
    // Closing puts the line's former speed back at once, which would garble what is still on its way. With
    // handshaking, a device that is switched off would keep us waiting for good.
    if (device_->flowControl() == QSerialPort::NoFlowControl)
        tcdrain(device_->handle());
    device_->close();
}

} // namespace qn::sales
