// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/help_texts.h"

#include "core/foundation/cp1252.h"
#include "core/foundation/language.h"
#include "core/foundation/plugin_names.h"

namespace teclora {
namespace {

constexpr TextPairUtf8 kPostureText = {
    "Una buena postura evita el cansancio y los dolores, y le deja escribir más rato y con más "
    "precisión.\n\n"
    "• Siéntese al fondo de la silla, con la espalda recta y apoyada en el respaldo, y los hombros "
    "relajados.\n"
    "• Apoye los pies enteros en el suelo (o en un reposapiés), con las rodillas a la altura de las "
    "caderas o un poco más bajas.\n"
    "• Deje los codos junto al cuerpo, doblados en ángulo recto o algo más abiertos; los antebrazos, "
    "paralelos al suelo.\n"
    "• Mantenga las muñecas rectas y sueltas, sin apoyarlas en el borde de la mesa mientras escribe: las "
    "manos flotan sobre el teclado.\n"
    "• Ponga la pantalla enfrente, a un brazo de distancia, con su borde superior a la altura de los "
    "ojos o un poco más abajo.\n"
    "• Coloque el teclado justo delante de usted, con la barra espaciadora centrada con su cuerpo.\n"
    "• Mire la pantalla, no las manos: así aprenderá a escribir al tacto.\n"
    "• Descanse unos minutos cada media hora: mire a lo lejos, mueva los hombros y estire los dedos.",
    "Good posture prevents tiredness and aches, and lets you type for longer and more accurately.\n\n"
    "• Sit well back in the chair, your back straight and resting against the backrest, your shoulders "
    "relaxed.\n"
    "• Rest your whole feet on the floor (or on a footrest), your knees level with your hips or a little "
    "lower.\n"
    "• Keep your elbows close to your body, bent at a right angle or a little more open; your forearms "
    "parallel to the floor.\n"
    "• Keep your wrists straight and loose, not resting on the edge of the desk while you type: your "
    "hands float over the keyboard.\n"
    "• Put the screen straight in front of you, an arm's length away, its top edge at eye level or a "
    "little lower.\n"
    "• Place the keyboard right in front of you, the space bar centred on your body.\n"
    "• Look at the screen, not at your hands: that is how you learn to touch type.\n"
    "• Rest for a few minutes every half hour: look into the distance, move your shoulders and stretch "
    "your fingers."};

constexpr TextPairUtf8 kFingerText = {
    "Cada dedo tiene su sitio en la fila guía, la fila central de letras, y vuelve a él después de "
    "cada pulsación.\n\n"
    "• Mano izquierda: el meñique sobre la A, el anular sobre la S, el dedo medio sobre la D y el índice "
    "sobre la F.\n"
    "• Mano derecha: el índice sobre la J, el dedo medio sobre la K, el anular sobre la L y el meñique "
    "sobre la Ñ.\n"
    "• Los pulgares descansan sobre la barra espaciadora; púlsela con el de la mano que no acaba de "
    "escribir.\n"
    "• La F y la J tienen un pequeño relieve: búsquelo con los índices para colocar las manos sin "
    "mirar.\n"
    "• Cada dedo se encarga de una columna inclinada de teclas: sube o baja a la tecla que le toca y "
    "vuelve enseguida a su sitio. Los índices cubren también la columna del centro (G y H, T e Y, B y "
    "N).\n"
    "• Curve los dedos un poco, como si sostuviera una pelota, y pulse con la yema, con golpes cortos y "
    "suaves.\n"
    "• Para una mayúscula, pulse la tecla Mayúsculas con el meñique de la otra mano.\n\n"
    "El teclado y las manos de la pantalla le muestran en cada momento la tecla y el dedo que debe "
    "usar.",
    "Every finger has its place on the home row, the middle row of letters, and goes back to it after "
    "each keystroke.\n\n"
    "• Left hand: little finger on A, ring finger on S, middle finger on D and index finger on F.\n"
    "• Right hand: index finger on J, middle finger on K, ring finger on L and little finger on the key "
    "to the right of L (Ñ on a Spanish keyboard, the semicolon on an English one).\n"
    "• Your thumbs rest on the space bar; press it with the thumb of the hand that did not type the last "
    "letter.\n"
    "• F and J have a small bump: find it with your index fingers to place your hands without "
    "looking.\n"
    "• Each finger looks after a slanting column of keys: it reaches up or down to its key and comes "
    "straight back home. The index fingers also cover the middle column (G and H, T and Y, B and N).\n"
    "• Curve your fingers a little, as if holding a ball, and strike with the fingertip, with short, "
    "light taps.\n"
    "• For a capital letter, press Shift with the little finger of the other hand.\n\n"
    "The on-screen keyboard and hands show you at every moment the key and the finger to use."};

constexpr TextPairUtf8 kWhyText = {
    "Sí. Casi todo lo que escribimos hoy pasa por un teclado: trabajos del colegio, mensajes, informes, "
    "programas... Escribir al tacto, con los diez dedos y sin mirar, cambia la forma de trabajar:\n\n"
    "• Se escribe dos o tres veces más deprisa que buscando las teclas con dos dedos.\n"
    "• Se cometen menos errores, porque los ojos siguen el texto y no las manos.\n"
    "• La atención queda libre para pensar lo que se escribe, no dónde está cada letra.\n"
    "• Se cansa menos la vista, el cuello y la espalda, que no suben y bajan sin parar entre la "
    "pantalla y el teclado.\n\n"
    "Es una habilidad que se aprende una vez y sirve para toda la vida. Basta con unos minutos de "
    "práctica cada día: primero la precisión, la velocidad llega sola.",
    "Yes. Almost everything we write today goes through a keyboard: schoolwork, messages, reports, "
    "programs... Touch typing, with ten fingers and without looking, changes the way you work:\n\n"
    "• You type two or three times faster than hunting for the keys with two fingers.\n"
    "• You make fewer mistakes, because your eyes follow the text and not your hands.\n"
    "• Your attention is free to think about what you write, not where each letter is.\n"
    "• Your eyes, neck and back tire less, as they no longer go up and down between the screen and the "
    "keyboard.\n\n"
    "It is a skill you learn once and use for the rest of your life. A few minutes of practice every "
    "day are enough: accuracy first, speed comes by itself."};

constexpr TextPairUtf8 kSchoolsText = {
    "Los alumnos escriben en el ordenador desde muy pequeños, pero pocas veces se les enseña a hacerlo "
    "bien: la mayoría aprende sola, con dos dedos y mirando el teclado, y esa costumbre después cuesta "
    "mucho cambiarla.\n\n"
    "La mecanografía encaja bien en la escuela:\n\n"
    "• Se aprende pronto: hacia los siete u ocho años las manos ya alcanzan el teclado, y el curso "
    "infantil de Teclora está pensado para los más pequeños.\n"
    "• Pide poco tiempo: diez o quince minutos al día durante unas semanas bastan para dominar la fila "
    "guía y las letras.\n"
    "• Ayuda en todas las asignaturas: quien escribe con soltura dedica su esfuerzo al contenido.\n"
    "• Es fácil de seguir: las lecciones, los exámenes y los informes de resultados muestran el avance "
    "de cada alumno.\n\n"
    "Los juegos de letras convierten la práctica en un reto y mantienen el interés de los alumnos.",
    "Pupils use computers from a very young age, but they are seldom taught to type well: most learn "
    "by themselves, with two fingers and looking at the keyboard, and that habit is hard to change "
    "later.\n\n"
    "Typing fits well in school:\n\n"
    "• It can be learnt early: by seven or eight the hands reach across the keyboard, and Teclora's "
    "children's course is made for the youngest.\n"
    "• It takes little time: ten or fifteen minutes a day for a few weeks are enough to master the "
    "home row and the letters.\n"
    "• It helps in every subject: pupils who type with ease spend their effort on the content.\n"
    "• It is easy to follow: lessons, exams and result reports show each pupil's progress.\n\n"
    "The letter games turn practice into a challenge and keep pupils interested."};

// helpPage indexes this array by the HelpTopic value, so the rows must follow the enum's order.
// Its size comes from kHelpTopics, so a topic added without a row fails to compile. The two
// information pages have an empty picture.
constexpr std::array<HelpPage, kHelpTopics.size()> kPages = {{
    {"mnuConsejosPosturales", Txt::MenuPosturalAdvice, "posture.svg", kPostureText},
    {"mnuPosicionDedos", Txt::MenuFingerPosition, "fingers.svg", kFingerText},
    {"mnuImportanteMecanografia", Txt::MenuIsTypingImportant, "", kWhyText},
    {"mnuMecanografiaEscuelas", Txt::MenuTypingInSchools, "", kSchoolsText},
}};

// "%1", "%2"... replaced in one pass, so a value holding "%2" stays as it is.
std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
    // A marker is % followed by one digit from 1 to 9, naming values[0] to values[8]. For "%1 y
    // %2" with the single value "a", the result is "a y %2": for "%2", n is 1, which is not below
    // 1, so both characters are copied.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A next character below '1' makes the subtraction negative, and the cast wraps it to a
        // huge value that fails the bound check, so the % is copied. At the last character, n is
        // set to values.size(), so a trailing % is copied as is.
        const std::size_t n =
            i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += values[n];
            // This skips the digit that was just consumed, so the text put in from values is never
            // scanned again.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

const HelpPage& helpPage(HelpTopic topic) {
    // at() throws std::out_of_range for a value cast from outside the enum, instead of reading
    // past the table.
    return kPages.at(static_cast<std::size_t>(topic));
}

std::string helpText(HelpTopic topic, int language) {
    const TextPairUtf8& body = helpPage(topic).body;
    // The conversion to CP1252 happens on each call; the table keeps only the UTF-8 texts.
    return utf8ToCp1252(language == kEnglish ? body.en : body.es);
}

std::string helpTitle(const std::string& menuCaption) {
    // For example, "&Consejos posturales..." gives "Consejos posturales", and "Tips && tricks"
    // gives "Tips & tricks".
    std::string title;
    for (std::size_t i = 0; i < menuCaption.size(); ++i) {
        // "&&" shows one ampersand; a lone "&" marks the accelerator.
        if (menuCaption[i] == '&') {
            // The index advances past the second & so that it is not seen again as an accelerator
            // mark; a lone & at the end is simply dropped.
            if (i + 1 < menuCaption.size() && menuCaption[i + 1] == '&') title += menuCaption[++i];
            continue;
        }
        title += menuCaption[i];
    }
    while (!title.empty() && (title.back() == '.' || title.back() == ' ')) title.pop_back();
    return title;
}

std::vector<std::string> licenceCandidates(const std::string& programFolder) {
    // Trailing slashes are trimmed so that the joins below do not produce "//". A bare "/" is
    // kept, since size must be over 1, and then gives "//LICENSE"; an empty folder gives
    // "/LICENSE".
    std::string folder = programFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // For "/opt/teclora/bin/", this gives /opt/teclora/bin/LICENSE and
    // /opt/teclora/bin/../../share/doc/teclora/LICENSE, then the fixed system path.
    return {folder + "/LICENSE", folder + "/../../share/doc/teclora/LICENSE",
            "/usr/share/common-licenses/GPL-3"};
}

std::string licenceMissingMessage(const Language& language, const std::vector<std::string>& candidates) {
    std::string places;
    // The paths are joined with ", " in the order given, with no separator before the first; the
    // joined list fills %1 of the table text.
    for (const std::string& c : candidates) places += (places.empty() ? "" : ", ") + c;
    return fillIn(language.text(Txt::LicenseMissing), {places});
}

std::string voicePluginMissingMessage(const Language& language, const std::string& programFolder) {
    // %1 in the table text becomes the plugin's file name and %2 the program folder.
    return fillIn(language.text(Txt::VoicePluginMissing),
                  {pluginFileName(PluginLibrary::LetterReading), programFolder});
}

}  // namespace teclora
