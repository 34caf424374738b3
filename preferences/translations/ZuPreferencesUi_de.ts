<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../PreferencesDialog.cpp" line="113"/>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="146"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="148"/>
        <source>Scientific</source>
        <translation>Wissenschaftlich</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="148"/>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="148"/>
        <source>Engineering</source>
        <translation>Ingenieur</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="148"/>
        <source>Architectural</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="149"/>
        <source>Fractional</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="154"/>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="155"/>
        <source>&amp;Precision:</source>
        <translation>&amp;Genauigkeit:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="156"/>
        <location filename="../PreferencesDialog.cpp" line="178"/>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="157"/>
        <source>Length type</source>
        <translation>Längentyp</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="158"/>
        <source>Length precision</source>
        <translation>Längengenauigkeit</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="164"/>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="166"/>
        <source>Decimal Degrees</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="166"/>
        <source>Deg/Min/Sec</source>
        <translation>Grad/Min/Sek</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="166"/>
        <source>Grads</source>
        <translation>Gon</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="166"/>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="167"/>
        <source>Surveyor&apos;s Units</source>
        <translation>Vermessungseinheiten</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="170"/>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="174"/>
        <source>T&amp;ype:</source>
        <translation>T&amp;yp:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="175"/>
        <source>P&amp;recision:</source>
        <translation>Ge&amp;nauigkeit:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="176"/>
        <source>&amp;Base angle (degrees):</source>
        <translation>&amp;Basiswinkel (Grad):</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="179"/>
        <source>Angle type</source>
        <translation>Winkeltyp</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="180"/>
        <source>Angle precision</source>
        <translation>Winkelgenauigkeit</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="291"/>
        <source>Unable to set %1.</source>
        <translation>%1 kann nicht gesetzt werden.</translation>
    </message>
</context>
</TS>
