// The app's strings as its resources hold them (res/values/strings.xml), for an activity whose
// resources answer the app's string ids: the Android build packs them with aapt, which this build lacks.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;

import android.content.res.Resources;
import java.io.File;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.util.HashMap;
import java.util.Map;
import java.util.TreeSet;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

final class AppStrings {
    private static Map<String, String> byName;

    private AppStrings() {}

    // name -> text, Android's escapes (\u2014, \', \") undone.
    static synchronized Map<String, String> byName() {
        if (byName != null) return byName;
        Map<String, String> out = new HashMap<>();
        try {
            File file = new File(System.getProperty("gw.source"), "host/android/app/src/main/res/values/strings.xml");
            NodeList strings = DocumentBuilderFactory.newInstance().newDocumentBuilder().parse(file)
                    .getElementsByTagName("string");
            for (int i = 0; i < strings.getLength(); i++) {
                Element e = (Element) strings.item(i);
                out.put(e.getAttribute("name"), unescape(e.getTextContent()));
            }
        } catch (Exception e) {
            throw new AssertionError("cannot read strings.xml", e);
        }
        byName = out;
        return out;
    }

    // The ids of R.string by name (the instrumented class has fields of Robolectric's own besides).
    private static Map<String, Integer> ids() {
        Map<String, Integer> out = new HashMap<>();
        for (Field f : R.string.class.getFields()) {
            if (!Modifier.isStatic(f.getModifiers()) || f.getType() != int.class) continue;
            try {
                out.put(f.getName(), f.getInt(null));
            } catch (IllegalAccessException e) {
                throw new AssertionError(e);
            }
        }
        return out;
    }

    static String text(int id) {
        for (Map.Entry<String, Integer> e : ids().entrySet()) {
            if (e.getValue() == id) return byName().get(e.getKey());
        }
        return null;
    }

    // The stand-in ids cover the strings of the resources exactly, so neither can drift from the other.
    static void checkIdsMatchResources() {
        assertEquals(new TreeSet<>(byName().keySet()), new TreeSet<>(ids().keySet()));
    }

    private static String unescape(String s) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c != '\\' || i + 1 == s.length()) {
                out.append(c);
                continue;
            }
            char next = s.charAt(++i);
            if (next == 'u') {
                out.append((char) Integer.parseInt(s.substring(i + 1, i + 5), 16));
                i += 4;
            } else if (next == 'n') {
                out.append('\n');
            } else {
                out.append(next);
            }
        }
        return out.toString();
    }

    // The game's activity with resources that also answer the app's string ids.
    public static class Activity extends AppActivity {
        private Resources withStrings;

        @Override
        @SuppressWarnings("deprecation")
        public Resources getResources() {
            if (withStrings == null) {
                Resources base = super.getResources();
                withStrings = new Resources(base.getAssets(), base.getDisplayMetrics(), base.getConfiguration()) {
                    @Override
                    public CharSequence getText(int id) {
                        String text = AppStrings.text(id);
                        return text != null ? text : super.getText(id);
                    }
                };
            }
            return withStrings;
        }
    }
}
