// A host activity without any of the services.
public class HostEmpty {
}
