<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tst_ZuxTranslatorRegisterer</name>
    <message>
        <source>&amp;Grid On</source>
        <translation>&amp;Raster ein</translation>
    </message>
</context>
</TS>
