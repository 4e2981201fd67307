<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>calculator display</source>
        <translation>pantalla de la calculadora</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>operador</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>off</source>
        <translation>apagar</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>seno</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>coseno</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>log</source>
        <extracomment>The logarithm to base 10, beside the natural one.</extracomment>
        <translation>logaritmo decimal</translation>
    </message>
    <message>
        <source>natural log</source>
        <translation>logaritmo natural</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x al cuadrado</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x elevado a n</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorial</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>cambiar de signo</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>retroceso</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>borrar entrada</translation>
    </message>
    <message>
        <source>all clear</source>
        <translation>borrar todo</translation>
    </message>
    <message>
        <source>e to the power n</source>
        <translation>número e elevado a n</translation>
    </message>
    <message>
        <source>10 to the power n</source>
        <translation>10 elevado a n</translation>
    </message>
    <message>
        <source>random number</source>
        <translation>número aleatorio</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radianes</translation>
    </message>
    <message>
        <source>inverse</source>
        <translation>función inversa</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>exponente</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>recíproco</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valor absoluto</translation>
    </message>
    <message>
        <source>hyperbolic</source>
        <translation>función hiperbólica</translation>
    </message>
    <message>
        <source>bitwise exclusive or</source>
        <translation>disyunción exclusiva bit a bit</translation>
    </message>
    <message>
        <source>bitwise or</source>
        <translation>disyunción bit a bit</translation>
    </message>
    <message>
        <source>bitwise and</source>
        <translation>conjunción bit a bit</translation>
    </message>
    <message>
        <source>bitwise not</source>
        <translation>negación bit a bit</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
</context>
<context>
    <name>KeyWord</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barra</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>acento circunflejo</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>period</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>almohadilla</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>y comercial</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>retroceso</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>signo de división</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>signo de multiplicación</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>no key</source>
        <translation>sin tecla</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>tecla: %1</translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation>teclas: %1</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>pantalla %1</translation>
    </message>
    <message>
        <source>display %1, %2</source>
        <translation>pantalla %1, %2</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radianes</translation>
    </message>
    <message>
        <source>inverse on</source>
        <translation>función inversa activada</translation>
    </message>
    <message>
        <source>inverse off</source>
        <translation>función inversa desactivada</translation>
    </message>
    <message>
        <source>hyperbolic on</source>
        <translation>función hiperbólica activada</translation>
    </message>
    <message>
        <source>hyperbolic off</source>
        <translation>función hiperbólica desactivada</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logaritmo natural</translation>
    </message>
    <message>
        <source>ten to the power</source>
        <translation>diez elevado a</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>número e elevado a</translation>
    </message>
    <message>
        <source>to the power</source>
        <translation>elevado a</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valor absoluto</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>seno</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>coseno</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arcoseno</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arcocoseno</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arcotangente</translation>
    </message>
    <message>
        <source>hyperbolic sine</source>
        <translation>seno hiperbólico</translation>
    </message>
    <message>
        <source>hyperbolic cosine</source>
        <translation>coseno hiperbólico</translation>
    </message>
    <message>
        <source>hyperbolic tangent</source>
        <translation>tangente hiperbólica</translation>
    </message>
    <message>
        <source>inverse hyperbolic sine</source>
        <translation>argumento seno hiperbólico</translation>
    </message>
    <message>
        <source>inverse hyperbolic cosine</source>
        <translation>argumento coseno hiperbólico</translation>
    </message>
    <message>
        <source>inverse hyperbolic tangent</source>
        <translation>argumento tangente hiperbólica</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>random number</source>
        <translation>número aleatorio</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>The decimal separator as a number is said aloud: &quot;12 point 5&quot; for 12.5.</extracomment>
        <translation>coma</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
    <message>
        <source>bitwise or</source>
        <translation>disyunción bit a bit</translation>
    </message>
    <message>
        <source>bitwise and</source>
        <translation>conjunción bit a bit</translation>
    </message>
    <message>
        <source>bitwise exclusive or</source>
        <translation>disyunción exclusiva bit a bit</translation>
    </message>
    <message>
        <source>bitwise not</source>
        <translation>negación bit a bit</translation>
    </message>
    <message>
        <source>decimal logarithm</source>
        <translation>logaritmo decimal</translation>
    </message>
    <message>
        <source>times ten to the power</source>
        <extracomment>The E of a number in scientific notation, said as a number is said aloud: &quot;2 times ten to the power minus 5&quot; for 2E-005.</extracomment>
        <translation>por diez elevado a</translation>
    </message>
</context>
<context>
    <name>quarnel</name>
    <message>
        <source>Try &apos;quarnel --help&apos; for more information.</source>
        <translation>Pruebe «quarnel --help» para más información.</translation>
    </message>
    <message>
        <source>A small scientific calculator.</source>
        <translation>Una pequeña calculadora científica.</translation>
    </message>
    <message>
        <source>Use the Qt platform plugin &lt;name&gt; (xcb, wayland, offscreen, ...).</source>
        <translation>Usa el complemento de plataforma de Qt &lt;nombre&gt; (xcb, wayland, offscreen…).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Open the window on the X server &lt;display&gt;.</source>
        <translation>Abre la ventana en el servidor X &lt;pantalla&gt;.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>the window system could not be started: no such platform plugin, or no display server where DISPLAY, WAYLAND_DISPLAY or -display point</source>
        <translation>no se pudo iniciar el sistema de ventanas: no existe ese complemento de plataforma, o no hay servidor gráfico donde apuntan DISPLAY, WAYLAND_DISPLAY o -display</translation>
    </message>
    <message>
        <source>needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, and no -platform or -display is given</source>
        <translation>necesita una sesión gráfica: no está definida ni DISPLAY ni WAYLAND_DISPLAY, y no se indica -platform ni -display</translation>
    </message>
    <message>
        <source>the X display that DISPLAY names cannot be opened: the window opens on Wayland, where its place is neither restored nor saved</source>
        <translation>no se puede abrir la pantalla X que indica DISPLAY: la ventana se abre en Wayland, donde su posición no se restaura ni se guarda</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta un valor tras «%1»</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>empty value for &apos;-%1&apos;</source>
        <translation>valor vacío para «-%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>lines were left out here: standard error was not being read</source>
        <translation>aquí se omitieron líneas: la salida de error estándar no se estaba leyendo</translation>
    </message>
    <message>
        <source>%1 is left out: only numbers from 1/64 to 64 times the normal scale are taken</source>
        <translation>se omite %1: solo se aceptan valores de 1/64 a 64 veces la escala normal</translation>
    </message>
</context>
</TS>
