<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZyMainWindowBase</name>
    <message>
        <source>Copyright (C) %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
</context>
</TS>
