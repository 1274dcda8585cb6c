#pragma once

// What a picture place shows, in words, for screen readers: "7 of hearts",
// "card back", "empty place".

#include <QString>

QString PictureName(int number);
