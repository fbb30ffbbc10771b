// VaComm: the serial port component TVaComm, with its event thread.
//
// How the read/program dialog uses it:
//
//     CommPort = new TVaComm(this);                  // owned like any control
//     CommPort->SetDTRControl(dtrDisable);           // the link's line settings, once
//     CommPort->SetRTSControl(rtsDisable);
//     CommPort->SetBaudrate(br2400);
//     CommPort->SetDatabits(db8);
//     CommPort->SetParity(paNone);
//     CommPort->SetStopbits(sb1);
//     CommPort->SetFlowControl(fcNone);
//     CommPort->OnRxChar = [this](QObject*, int) { VerwerkKarakter(); };
//     ...
//     CommPort->SetPortNum(ComboBox1->currentIndex() + 1);
//     CommPort->OpenPort();                          // throws EVaCommError
//     CommPort->WriteBytes(request, 10);             // returns when the bytes left the driver
//     ...                                            // in VerwerkKarakter:
//     const QByteArray bytes = CommPort->ReadWaiting();
//     ...
//     CommPort->ClosePort();
//
// OnRxChar and every other handler run on the GUI thread (the thread that created the
// component), inside its event loop: the event thread hands each event over and waits until
// the GUI thread has run it. Every failure raises EVaCommError with one of the texts of VaConst.
// Exceptions raised by handlers during a dispatch or in OnOpen go to VaReportError (VaUtils), which
// the application points at its general error handler; none escapes into Qt's event loop.
//
// "COM%d" names are resolved to Linux devices by VaResolveDeviceName (VaSerialDevice.h).
#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

#include "VaClasses.h"
#include "VaObjects.h"
#include "VaPrst.h"
#include "VaSerialDevice.h"
#include "VaTypes.h"

class QEvent;
struct TVaCommAnchor;
struct TVaCommThreadControl;

// All state and behaviour of the serial port.
class TVaCustomComm : public TVaComponent {
    Q_OBJECT
public:
    explicit TVaCustomComm(QObject* owner = nullptr);
    ~TVaCustomComm() override;

    // ---- Operations ----
    void OpenPort();
    void ClosePort();
    [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
    // Returns once the bytes have left the driver. It gives up (result 0) only when the line has
    // stood still for WriteTimeout: no byte taken and the output queue not shrinking.
    int WriteBytes(const void* data, int count);
    int WriteBytes(const QByteArray& bytes) { return WriteBytes(bytes.constData(), bytes.size()); }
    int ReadBytes(void* buffer, int count);
    [[nodiscard]] QByteArray ReadWaiting();
    [[nodiscard]] std::int32_t WaitingCount();
    bool CheckLineErrors();
    // True when the open device is gone (adapter pulled out, other end closed): a failed write
    // or read is then a hang-up, not a fault of the line. False while closed.
    [[nodiscard]] bool DeviceGone() const { return IsOpen() && VaDeviceGone(fd_); }
    // True when the open device reports its output queue (a real serial port), so that a
    // write returns once its bytes have left the wire. A pseudo-terminal (also what a network
    // serial server reached through one gives) takes every byte at once and says nothing of
    // when it is sent: false. False while closed.
    [[nodiscard]] bool ReportsOutputQueue() const { return IsOpen() && outputQueue_; }
    // The device path the last opening that failed tried ("" when the name gave none). For
    // messages that tell the user what to do about it.
    [[nodiscard]] const std::string& LastOpenPath() const { return openPath_; }
    // The device path of the last opening that succeeded ("" before one).
    [[nodiscard]] const std::string& DevicePath() const { return devicePath_; }

    // The line-settings record (the DCB) the current properties give; what OpenPort and the
    // setters write to the device.
    [[nodiscard]] TVaLineSettings BuildLineSettings() const;

    // ---- Events ----
    TNotifyEvent OnOpen, OnClose, OnCts, OnDsr, OnRlsd, OnRing, OnBreak, OnRxFlag, OnTxEmpty,
        OnPErr, OnRx80Full, OnEvent1, OnEvent2;
    TVaCommErrorEvent OnError;
    TVaCommRxCharEvent OnRxChar;
    // The device went away while open (EV_HANGUP). The port stays open until its owner closes
    // it; every later write or read fails.
    TNotifyEvent OnHangup;

protected:
    // ---- Properties (published by TVaComm) ----
    [[nodiscard]] TVaPortInt PortNum() const { return portNum_; }
    void SetPortNum(TVaPortInt v);
    [[nodiscard]] std::string DeviceName() const { return deviceName_; }
    void SetDeviceName(const std::string& v) { deviceName_ = v; }
    [[nodiscard]] TVaCommEvents MonitorEvents() const { return monitorEvents_; }
    void SetMonitorEvents(TVaCommEvents v);
    [[nodiscard]] TVaBaudrate Baudrate() const { return baudrate_; }
    void SetBaudrate(TVaBaudrate v) { SetLine(baudrate_, v); }
    [[nodiscard]] TVaParity Parity() const { return parity_; }
    void SetParity(TVaParity v) { SetLine(parity_, v); }
    [[nodiscard]] TVaDatabits Databits() const { return databits_; }
    void SetDatabits(TVaDatabits v) { SetLine(databits_, v); }
    [[nodiscard]] TVaStopbits Stopbits() const { return stopbits_; }
    void SetStopbits(TVaStopbits v) { SetLine(stopbits_, v); }
    [[nodiscard]] TVaCommOptions Options() const { return options_; }
    void SetOptions(TVaCommOptions v) { SetLine(options_, v); }
    [[nodiscard]] TVaFlowControl FlowControl() const { return flowControl_; }
    void SetFlowControl(TVaFlowControl v) { SetLine(flowControl_, v); }
    [[nodiscard]] TVaEventChars& EventChars() { return *eventChars_; }
    void SetEventChars(const TVaEventChars& v) { eventChars_->Assign(v); }
    [[nodiscard]] TVaBuffers& Buffers() { return *buffers_; }
    void SetBuffers(const TVaBuffers& v) { buffers_->Assign(v); }
    [[nodiscard]] TVaDTRControl DTRControl() const { return dtrControl_; }
    void SetDTRControl(TVaDTRControl v) { SetLine(dtrControl_, v); }
    [[nodiscard]] TVaRTSControl RTSControl() const { return rtsControl_; }
    void SetRTSControl(TVaRTSControl v) { SetLine(rtsControl_, v); }

    // ---- Virtual operations, in slot order ----
    virtual void CreateHandle();                       // open the device
    virtual void CreateThread();                       // start the event thread
    virtual void DoRxCharDispatch();                   // character dispatch
    virtual void DoEventDispatch(std::uint32_t bits);  // event dispatch

    bool event(QEvent* e) override;

private:
    template <class T>
    void SetLine(T& field, T v) {
        if (field == v) return;
        field = v;
        if (IsOpen()) ApplyLineSettings();
    }
    void ApplyLineSettings();
    void ApplyQueueSizes();
    void BuffersChanged();
    void EventCharsChanged();
    void MethodDispatch(std::uint32_t bits);
    // Fetches the line status: the line-error bits (cleared by fetching) and, if asked, the
    // input queue count. Raises "Error retrieving statistics" on failure.
    int FetchLineStatus(int* queueCount);
    [[noreturn]] void RaiseIoError(TVaErrorKind kind, int code);
    [[noreturn]] void RaisePortIsOpen() const;
    bool LineErrorsExplainFailure();

    // The component's state, in its documented order.
    int fd_ = -1;  // the device handle; -1 while closed
    TVaCriticalSection lock_;
    std::shared_ptr<TVaCommThreadControl> thread_;  // the running event thread's control
    TVaPortInt portNum_ = 0;
    std::string deviceName_;
    TVaCommEvents monitorEvents_{ceError, ceRxChar, ceTxEmpty};
    TVaBaudrate baudrate_ = br1200;
    TVaParity parity_ = paNone;
    TVaDatabits databits_ = db8;
    TVaStopbits stopbits_ = sb1;
    TVaCommOptions options_{};
    TVaFlowControl flowControl_ = fcRtsCts;
    std::unique_ptr<TVaEventChars> eventChars_;
    std::unique_ptr<TVaBuffers> buffers_;
    TVaDTRControl dtrControl_ = dtrEnable;
    TVaRTSControl rtsControl_ = rtsEnable;

    // Platform state.
    std::shared_ptr<TVaCommAnchor> anchor_;  // lets threads reach the component while it lives
    TVaLineCounters counters_;               // line-error counters at the last fetch
    bool haveCounters_ = false;
    int baudValue_ = 1200;      // the rate in force, for write pacing
    bool outputQueue_ = false;  // the open device reports its output queue
    bool destroying_ = false;
    std::string openPath_;  // of the last failed opening
    std::string devicePath_;
};

// Publishes the properties and events; adds nothing else.
class TVaComm : public TVaCustomComm {
    Q_OBJECT
public:
    explicit TVaComm(QObject* owner = nullptr) : TVaCustomComm(owner) {}

    using TVaCustomComm::Baudrate;
    using TVaCustomComm::Buffers;
    using TVaCustomComm::Databits;
    using TVaCustomComm::DeviceName;
    using TVaCustomComm::DTRControl;
    using TVaCustomComm::EventChars;
    using TVaCustomComm::FlowControl;
    using TVaCustomComm::MonitorEvents;
    using TVaCustomComm::Options;
    using TVaCustomComm::Parity;
    using TVaCustomComm::PortNum;
    using TVaCustomComm::RTSControl;
    using TVaCustomComm::SetBaudrate;
    using TVaCustomComm::SetBuffers;
    using TVaCustomComm::SetDatabits;
    using TVaCustomComm::SetDeviceName;
    using TVaCustomComm::SetDTRControl;
    using TVaCustomComm::SetEventChars;
    using TVaCustomComm::SetFlowControl;
    using TVaCustomComm::SetMonitorEvents;
    using TVaCustomComm::SetOptions;
    using TVaCustomComm::SetParity;
    using TVaCustomComm::SetPortNum;
    using TVaCustomComm::SetRTSControl;
    using TVaCustomComm::SetStopbits;
    using TVaCustomComm::Stopbits;
};
