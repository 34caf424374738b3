<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>RerAvurDialog</name>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="51"/>
        <source>Snap &amp;&amp; Grid</source>
        <translation>Fang &amp;&amp; Raster</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="52"/>
        <source>Polar Tracking</source>
        <translation>Polarverfolgung</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="53"/>
        <source>Object Snap</source>
        <translation>Objektfang</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="55"/>
        <source>3D Object Snap</source>
        <translation>3D-Objektfang</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="56"/>
        <source>Dynamic Input</source>
        <translation>Dynamische Eingabe</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="65"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="66"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="68"/>
        <source>Preferences...</source>
        <translation>Voreinstellungen...</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="81"/>
        <source>Drafting Settings</source>
        <translation>Zeichnungshilfen</translation>
    </message>
</context>
<context>
    <name>RerAvurResourceHelper</name>
    <message>
        <location filename="../Source/RerAvurResourceHelper.cpp" line="11"/>
        <source>DSETTINGS</source>
        <translation>DSETTINGS</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurResourceHelper.cpp" line="12"/>
        <source>+DSETTINGS</source>
        <translation>+DSETTINGS</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurResourceHelper.cpp" line="13"/>
        <source>Tab Index &lt;0&gt;:</source>
        <translation>Registerkarte &lt;0&gt;:</translation>
    </message>
</context>
</TS>
