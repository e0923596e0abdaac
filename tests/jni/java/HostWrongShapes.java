// A host activity with the right names but not the methods the game calls: other signatures,
// instance methods instead of static ones.
public class HostWrongShapes {
    static final StringBuilder log = new StringBuilder();

    public static int NetworkisConnected() { log.append("int NetworkisConnected;"); return 1; }
    public static void AlertDialougeBox(long arg) { log.append("long AlertDialougeBox;"); }
    public void callShare() { log.append("instance callShare;"); }

    public static String takeLog() {
        String s = log.toString();
        log.setLength(0);
        return s;
    }
}
