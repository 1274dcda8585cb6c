<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Tarvo authors -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The tests' own: a right-to-left language Qt has no translation for. -->
<TS version="2.1" language="ur">
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فائل</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مدد</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>&lt;-- master card</source>
        <translation>&lt;-- ترپ کا پتا</translation>
    </message>
</context>
</TS>
