<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>calculator display</source>
        <translation>affichage de la calculatrice</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>opérateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>off</source>
        <translation>éteindre</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>log</source>
        <extracomment>The logarithm to base 10, beside the natural one.</extracomment>
        <translation>logarithme décimal</translation>
    </message>
    <message>
        <source>natural log</source>
        <translation>logarithme népérien</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x au carré</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x puissance n</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorielle</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>changer de signe</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>retour arrière</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>effacer la saisie</translation>
    </message>
    <message>
        <source>all clear</source>
        <translation>tout effacer</translation>
    </message>
    <message>
        <source>e to the power n</source>
        <translation>e puissance n</translation>
    </message>
    <message>
        <source>10 to the power n</source>
        <translation>10 puissance n</translation>
    </message>
    <message>
        <source>random number</source>
        <translation>nombre aléatoire</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radians</translation>
    </message>
    <message>
        <source>inverse</source>
        <translation>fonction réciproque</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>exposant</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valeur absolue</translation>
    </message>
    <message>
        <source>hyperbolic</source>
        <translation>fonction hyperbolique</translation>
    </message>
    <message>
        <source>bitwise exclusive or</source>
        <translation>ou exclusif bit à bit</translation>
    </message>
    <message>
        <source>bitwise or</source>
        <translation>ou bit à bit</translation>
    </message>
    <message>
        <source>bitwise and</source>
        <translation>et bit à bit</translation>
    </message>
    <message>
        <source>bitwise not</source>
        <translation>négation bit à bit</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
</context>
<context>
    <name>KeyWord</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>astérisque</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barre oblique</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>accent circonflexe</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>period</source>
        <translation>point</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>dièse</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>esperluette</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>retour arrière</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>signe de division</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>signe de multiplication</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>no key</source>
        <translation>aucune touche</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>touche&#xa0;: %1</translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation>touches&#xa0;: %1</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>affichage %1</translation>
    </message>
    <message>
        <source>display %1, %2</source>
        <translation>affichage %1, %2</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radians</translation>
    </message>
    <message>
        <source>inverse on</source>
        <translation>fonction réciproque activée</translation>
    </message>
    <message>
        <source>inverse off</source>
        <translation>fonction réciproque désactivée</translation>
    </message>
    <message>
        <source>hyperbolic on</source>
        <translation>fonction hyperbolique activée</translation>
    </message>
    <message>
        <source>hyperbolic off</source>
        <translation>fonction hyperbolique désactivée</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logarithme népérien</translation>
    </message>
    <message>
        <source>ten to the power</source>
        <translation>dix puissance</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e puissance</translation>
    </message>
    <message>
        <source>to the power</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valeur absolue</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arc sinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arc cosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arc tangente</translation>
    </message>
    <message>
        <source>hyperbolic sine</source>
        <translation>sinus hyperbolique</translation>
    </message>
    <message>
        <source>hyperbolic cosine</source>
        <translation>cosinus hyperbolique</translation>
    </message>
    <message>
        <source>hyperbolic tangent</source>
        <translation>tangente hyperbolique</translation>
    </message>
    <message>
        <source>inverse hyperbolic sine</source>
        <translation>argument sinus hyperbolique</translation>
    </message>
    <message>
        <source>inverse hyperbolic cosine</source>
        <translation>argument cosinus hyperbolique</translation>
    </message>
    <message>
        <source>inverse hyperbolic tangent</source>
        <translation>argument tangente hyperbolique</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>random number</source>
        <translation>nombre aléatoire</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>The decimal separator as a number is said aloud: &quot;12 point 5&quot; for 12.5.</extracomment>
        <translation>virgule</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>bitwise or</source>
        <translation>ou bit à bit</translation>
    </message>
    <message>
        <source>bitwise and</source>
        <translation>et bit à bit</translation>
    </message>
    <message>
        <source>bitwise exclusive or</source>
        <translation>ou exclusif bit à bit</translation>
    </message>
    <message>
        <source>bitwise not</source>
        <translation>négation bit à bit</translation>
    </message>
    <message>
        <source>decimal logarithm</source>
        <translation>logarithme décimal</translation>
    </message>
    <message>
        <source>times ten to the power</source>
        <extracomment>The E of a number in scientific notation, said as a number is said aloud: &quot;2 times ten to the power minus 5&quot; for 2E-005.</extracomment>
        <translation>fois dix puissance</translation>
    </message>
</context>
<context>
    <name>quarnel</name>
    <message>
        <source>Try &apos;quarnel --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;quarnel --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>A small scientific calculator.</source>
        <translation>Une petite calculatrice scientifique.</translation>
    </message>
    <message>
        <source>Use the Qt platform plugin &lt;name&gt; (xcb, wayland, offscreen, ...).</source>
        <translation>Utiliser le greffon de plateforme Qt &lt;nom&gt; (xcb, wayland, offscreen…).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Open the window on the X server &lt;display&gt;.</source>
        <translation>Ouvrir la fenêtre sur le serveur X &lt;affichage&gt;.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>affichage</translation>
    </message>
    <message>
        <source>the window system could not be started: no such platform plugin, or no display server where DISPLAY, WAYLAND_DISPLAY or -display point</source>
        <translation>impossible de démarrer le système de fenêtrage&#xa0;: aucun greffon de plateforme de ce nom, ou aucun serveur d’affichage là où pointent DISPLAY, WAYLAND_DISPLAY ou -display</translation>
    </message>
    <message>
        <source>needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, and no -platform or -display is given</source>
        <translation>a besoin d’une session graphique&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini, et ni -platform ni -display n’est indiqué</translation>
    </message>
    <message>
        <source>the X display that DISPLAY names cannot be opened: the window opens on Wayland, where its place is neither restored nor saved</source>
        <translation>l’écran X que nomme DISPLAY ne peut pas être ouvert&#xa0;: la fenêtre s’ouvre sous Wayland, où sa place n’est ni rétablie ni enregistrée</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valeur manquante après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>empty value for &apos;-%1&apos;</source>
        <translation>valeur vide pour «&#xa0;-%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>lines were left out here: standard error was not being read</source>
        <translation>des lignes ont été omises ici&#xa0;: la sortie d’erreur standard n’était pas lue</translation>
    </message>
    <message>
        <source>%1 is left out: only numbers from 1/64 to 64 times the normal scale are taken</source>
        <translation>la variable %1 est ignorée&#xa0;: seules les valeurs de 1/64 à 64 fois l’échelle normale sont acceptées</translation>
    </message>
</context>
</TS>
