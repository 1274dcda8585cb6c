// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/headless_view.h"

#include <stdexcept>

#include "game/resource_ids.h"

namespace {

// Packs a load serial above a ten-bit picture number in each handle, so two loads of one number
// differ and NumberOf can still read the number back.
constexpr int kNumberBits = 10;
constexpr std::uint32_t kNumberMask = (1u << kNumberBits) - 1;
// Handles wrap after this many loads; a picture that old is never on show.
constexpr std::uint32_t kSerialLimit = 1u << (32 - kNumberBits);

// Turns three consecutive ids, from kScrollButton on, into indexes 0 to 2; any other id throws
// before it can index m_enabled.
int ButtonSlot(int id) {
    const int slot = id - controls::kScrollButton;
    if (slot < 0 || slot > 2) throw std::out_of_range("no such button");
    return slot;
}

}  // namespace

Picture HeadlessView::LoadPicture(int number) {
    // The serial wraps to 1, not 0, so no handle is 0 even for picture 0. A second load of picture
    // 5 gives 2 * 1024 + 5 = 2053.
    m_loads = m_loads + 1 == kSerialLimit ? 1 : m_loads + 1;
    return Picture{(m_loads << kNumberBits) | (static_cast<std::uint32_t>(number) & kNumberMask)};
}

int HeadlessView::NumberOf(Picture picture) {
    return static_cast<int>(static_cast<std::uint32_t>(picture) & kNumberMask);
}

void HeadlessView::EnableButton(int id, bool on) {
    m_enabled[ButtonSlot(id)] = on;
}

bool HeadlessView::IsEnabled(int button) const {
    return m_enabled[ButtonSlot(button)];
}

void HeadlessView::OpenTable() {
    // m_loads runs on, so handles from the table before stay distinct from new ones.
    m_enabled = {};
    m_closed = false;
}
