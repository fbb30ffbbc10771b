// VaPrst: the two settings groups of the serial component: queue sizes with I/O
// time-outs, and the four special characters. A change of a queue size or of a character
// notifies the owner; the time-outs are stored without notification; Assign copies all four
// values under a raised update counter and notifies once.
#pragma once

#include <cstdint>

#include "VaClasses.h"
#include "VaTypes.h"

class TVaBuffers : public TVaPersistent {
public:
    explicit TVaBuffers(QObject* owner = nullptr) : TVaPersistent(owner) {}
    void Assign(const TVaPersistent& source) override;

    [[nodiscard]] TVaIntW ReadSize() const { return readSize_; }
    [[nodiscard]] TVaIntW WriteSize() const { return writeSize_; }
    [[nodiscard]] TVaIntW ReadTimeout() const { return readTimeout_; }
    [[nodiscard]] TVaIntW WriteTimeout() const { return writeTimeout_; }
    void SetReadSize(TVaIntW v);
    void SetWriteSize(TVaIntW v);
    void SetReadTimeout(TVaIntW v) { readTimeout_ = v; }
    void SetWriteTimeout(TVaIntW v) { writeTimeout_ = v; }

private:
    TVaIntW readSize_ = 4096;
    TVaIntW writeSize_ = 2048;
    TVaIntW readTimeout_ = 1000;
    TVaIntW writeTimeout_ = 1000;
};

class TVaEventChars : public TVaPersistent {
public:
    explicit TVaEventChars(QObject* owner = nullptr) : TVaPersistent(owner) {}
    void Assign(const TVaPersistent& source) override;

    [[nodiscard]] std::uint8_t XonChar() const { return xon_; }
    [[nodiscard]] std::uint8_t XoffChar() const { return xoff_; }
    [[nodiscard]] std::uint8_t ErrorChar() const { return error_; }
    [[nodiscard]] std::uint8_t EventChar() const { return event_; }
    void SetXonChar(std::uint8_t v) { Set(xon_, v); }
    void SetXoffChar(std::uint8_t v) { Set(xoff_, v); }
    void SetErrorChar(std::uint8_t v) { Set(error_, v); }
    void SetEventChar(std::uint8_t v) { Set(event_, v); }

private:
    void Set(std::uint8_t& field, std::uint8_t v) {
        if (field == v) return;
        field = v;
        Changed();
    }
    std::uint8_t xon_ = 17;
    std::uint8_t xoff_ = 19;
    std::uint8_t error_ = 0;
    std::uint8_t event_ = 0;
};
