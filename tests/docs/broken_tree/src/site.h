// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Chosen on purpose: docs/decisions.md, "A row that is there".
// Chosen on purpose: docs/decisions.md, "A row that was renamed".
#pragma once
