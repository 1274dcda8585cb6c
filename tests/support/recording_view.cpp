// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_view.h"

#include <stdexcept>

namespace {

// Records what is done to a view while letting HeadlessView do the work. Most operations first
// call Enter, which writes a log entry when no other operation is running, and then call the base
// version. Whatever the base calls back into this class finds the depth raised and goes unlogged.
// ShowPicture and ShowText store the last content of each control, which PictureIn, NumberIn and
// TextIn read back through the same Slot index.
std::string PictureArg(Picture picture) {
    return std::to_string(HeadlessView::NumberOf(picture));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string logged::LoadPicture(int number) {
    return "LoadPicture(" + std::to_string(number) + ")";
}

std::string logged::ShowTrumpPicture(int number) {
    return "ShowTrumpPicture(" + std::to_string(number) + ")";
}

std::string logged::ShowDeckPicture(int number) {
    return "ShowDeckPicture(" + std::to_string(number) + ")";
}

std::string logged::EnableButton(int id, bool on) {
    return "EnableButton(" + std::to_string(id) + (on ? ", on)" : ", off)");
}

Picture RecordingView::LoadPicture(int number) {
    // The guard must have a name: it lives until the function returns and then lowers the depth,
    // even on an exception. An unnamed one would end at once, and nested calls would be logged.
    // The entry is a lambda so that no text is built when it is not logged.
    auto nested = Enter([&] { return logged::LoadPicture(number); });
    return HeadlessView::LoadPicture(number);
}

void RecordingView::ShowAttackCard(int k, Picture picture) {
    auto nested =
        Enter([&] { return "ShowAttackCard(" + std::to_string(k) + ", " + PictureArg(picture) + ")"; });
    HeadlessView::ShowAttackCard(k, picture);
}

void RecordingView::ShowDefenceCard(int k, Picture picture) {
    auto nested =
        Enter([&] { return "ShowDefenceCard(" + std::to_string(k) + ", " + PictureArg(picture) + ")"; });
    HeadlessView::ShowDefenceCard(k, picture);
}

void RecordingView::ShowTrumpPicture(Picture picture) {
    auto nested = Enter([&] { return logged::ShowTrumpPicture(NumberOf(picture)); });
    HeadlessView::ShowTrumpPicture(picture);
}

void RecordingView::ShowDeckPicture(Picture picture) {
    auto nested = Enter([&] { return logged::ShowDeckPicture(NumberOf(picture)); });
    HeadlessView::ShowDeckPicture(picture);
}

void RecordingView::ClearTableImages() {
    auto nested = Enter([] { return std::string("ClearTableImages()"); });
    HeadlessView::ClearTableImages();
}

void RecordingView::ShowComputerHand() {
    auto nested = Enter([] { return std::string("ShowComputerHand()"); });
    HeadlessView::ShowComputerHand();
}

void RecordingView::ShowPlayerHand() {
    auto nested = Enter([] { return std::string("ShowPlayerHand()"); });
    HeadlessView::ShowPlayerHand();
}

void RecordingView::UpdateCounters() {
    auto nested = Enter([] { return std::string("UpdateCounters()"); });
    HeadlessView::UpdateCounters();
}

void RecordingView::SetHint(std::string_view text) {
    auto nested = Enter([&] { return "SetHint(" + Quoted(text) + ")"; });
    HeadlessView::SetHint(text);
}

void RecordingView::EnableButton(int id, bool on) {
    auto nested = Enter([&] { return logged::EnableButton(id, on); });
    HeadlessView::EnableButton(id, on);
}

void RecordingView::ShowMessage(std::string_view text) {
    auto nested = Enter([&] { return "ShowMessage(" + Quoted(text) + ")"; });
    // The base version is not called. The result is copied now because the state may change after
    // the box closes.
    m_messages.push_back({std::string(text), m_state.m_result});
}

void RecordingView::CloseTable() {
    auto nested = Enter([] { return std::string("CloseTable()"); });
    HeadlessView::CloseTable();
}

void RecordingView::OpenTable() {
    // The base runs first, so whatever it logs or shows while opening is wiped with the rest.
    // OpenTable itself makes no log entry.
    HeadlessView::OpenTable();
    m_log.clear();
    m_messages.clear();
    m_pictures = {};
    for (std::string& text : m_texts)
        text.clear();
}

std::size_t RecordingView::Slot(int control) {
    // kFirstControl maps to slot 0 and the trash counter to the last slot, kControls - 1. An id
    // outside that range throws instead of reaching past the arrays.
    const int slot = control - kFirstControl;
    if (slot < 0 || slot >= kControls) throw std::out_of_range("no such control");
    return static_cast<std::size_t>(slot);
}

void RecordingView::ShowPicture(int control, Picture picture) {
    m_pictures[Slot(control)] = picture;
}

void RecordingView::ShowText(int control, std::string_view text) {
    // Copies the characters, as the view passed in need not outlive the call.
    m_texts[Slot(control)].assign(text);
}

Picture RecordingView::PictureIn(int control) const {
    return m_pictures[Slot(control)];
}

int RecordingView::NumberIn(int control) const {
    return NumberOf(PictureIn(control));
}

const std::string& RecordingView::TextIn(int control) const {
    return m_texts[Slot(control)];
}
