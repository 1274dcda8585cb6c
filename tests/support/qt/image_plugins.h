// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether Qt has loaded an image format plugin into this process; each one
// it loads is dear at start-up.
bool AnImagePluginIsLoaded();
