/*
 * Copies and changes the settings groups, each changed size or character notifying the owner
 * through Changed.
 */
#include "VaPrst.h"

void TVaBuffers::Assign(const TVaPersistent& source) {
    const auto* src = dynamic_cast<const TVaBuffers*>(&source);
    // A source of another type leaves every value unchanged.
    if (!src) return;
    BeginUpdate();
    SetReadSize(src->readSize_);
    SetWriteSize(src->writeSize_);
    SetReadTimeout(src->readTimeout_);
    SetWriteTimeout(src->writeTimeout_);
    EndUpdate();
    // Called after EndUpdate whatever the setters did, so an Assign notifies even when no value
    // differed.
    Changed();
}

void TVaBuffers::SetReadSize(TVaIntW v) {
    if (readSize_ == v) return;
    readSize_ = v;
    Changed();
}

void TVaBuffers::SetWriteSize(TVaIntW v) {
    if (writeSize_ == v) return;
    writeSize_ = v;
    Changed();
}

void TVaEventChars::Assign(const TVaPersistent& source) {
    const auto* src = dynamic_cast<const TVaEventChars*>(&source);
    if (!src) return;
    BeginUpdate();
    SetXonChar(src->xon_);
    SetXoffChar(src->xoff_);
    SetErrorChar(src->error_);
    SetEventChar(src->event_);
    EndUpdate();
    Changed();
}
